#pragma once
// The checks every stand-in binding repeats: receiver and class-table tests, the argument
// count, the error texts, and class registration with the two type maps.

#include <initializer_list>
#include <string>

#include <tolua++.h>

#include "LuaBasicConversions.h"

namespace cocos2d {
namespace luabinding {

// tolua++'s argument error for the value err describes, naming the binding function.
int raiseArgumentError(lua_State* L, const char* bindingName, tolua_Error* err);
// "invalid arguments in function '<binding>'".
int raiseInvalidArguments(lua_State* L, const char* bindingName);

// Static method: value 1 must be the class table of the type.
void checkClassTable(lua_State* L, const char* luaType, const char* bindingName);

// Instance method: value 1 must be an object of the type (or a derived one) whose native object
// still exists; raises the argument error or "invalid 'cobj' in function '<binding>'".
template <class T>
T* receiver(lua_State* L, const char* luaType, const char* bindingName)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, luaType, 0, &err)) raiseArgumentError(L, bindingName, &err);
    T* cobj = static_cast<T*>(tolua_tousertype(L, 1, nullptr));
    if (cobj == nullptr) luaL_error(L, "invalid 'cobj' in function '%s'", bindingName);
    return cobj;
}

// The number of arguments after value 1; raises the arity message (expecting min) when it lies
// outside [min, max].
int checkArgumentCount(lua_State* L, const char* methodText, int min, int max, bool isStatic);

// One binding call: the receiver or class-table test, the argument count, the conversions (all
// of them run; finish() raises "invalid arguments" when one failed) and the usual returns.
class BindingCall {
public:
    BindingCall(lua_State* L, const char* bindingName, const char* methodText, bool isStatic = false)
        : _L(L), _binding(bindingName), _method(methodText), _static(isStatic) {}

    template <class T>
    T* self(const char* luaType) { return receiver<T>(_L, luaType, _binding); }
    void classTable(const char* luaType) { checkClassTable(_L, luaType, _binding); }
    int argc(int min, int max) { return checkArgumentCount(_L, _method, min, max, _static); }
    int argc(int exactly) { return argc(exactly, exactly); }

    std::string toString(int index);
    bool toBoolean(int index);
    int toInt(int index);
    float toFloat(int index);
    double toNumber(int index);
    cocos2d::Vec2 toVec2(int index);
    cocos2d::Size toSize(int index);
    cocos2d::Color4F toColor4F(int index);
    std::vector<std::string> toStrings(int index);
    template <class T>
    T* toObject(int index, const char* luaType)
    {
        T* object = nullptr;
        _ok = luaval_to_object<T>(_L, index, luaType, &object, _method) && _ok;
        return object;
    }
    // The value at index must be a Lua function; after finish(), refFunction gives it a handler id.
    void expectFunction(int index);
    int refFunction(int index) { return toluafix_ref_function(_L, index, 0); }

    void finish() { if (!_ok) raiseInvalidArguments(_L, _binding); }

    // A method without result gives back its first value (the object or the class table).
    int returnFirst() { lua_settop(_L, 1); return 1; }

private:
    lua_State* _L;
    const char* _binding;
    const char* _method;
    bool _static;
    bool _ok = true;
};

// Registers a class in the module table on top of the stack (tolua_beginmodule'd), and records
// it in g_luaType and g_typeCast.
void registerClass(lua_State* L, const char* className, const char* luaType, const char* baseLuaType,
                   const char* runtimeTypeName, std::initializer_list<luaL_Reg> methods);

}  // namespace luabinding
}  // namespace cocos2d
