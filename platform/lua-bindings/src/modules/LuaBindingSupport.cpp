/*
 * Holds the checks and conversions that a tolua++ binding goes through, and the class
 * registration. The tests of value 1 and of the argument count raise at once, whereas the
 * BindingCall conversions only note a failure in _ok, which finish() turns into an error.
 * Converted values should therefore reach native code after finish().
 */
#include "modules/LuaBindingSupport.h"

namespace cocos2d {
namespace luabinding {

int raiseArgumentError(lua_State* L, const char* bindingName, tolua_Error* err)
{
    // tolua_error takes the leading #f as a request to add the argument's index and its expected
    // and actual type from err. It raises a Lua error, so the return below is not reached.
    const std::string text = std::string("#ferror in function '") + bindingName + "'.";
    tolua_error(L, text.c_str(), err);
    return 0;
}

int raiseInvalidArguments(lua_State* L, const char* bindingName)
{
    return luaL_error(L, "invalid arguments in function '%s'", bindingName);
}

void checkClassTable(lua_State* L, const char* luaType, const char* bindingName)
{
    tolua_Error err;
    if (!tolua_isusertable(L, 1, luaType, 0, &err)) raiseArgumentError(L, bindingName, &err);
}

int checkArgumentCount(lua_State* L, const char* methodText, int min, int max, bool isStatic)
{
    // Value 1 is the receiver or class table and does not count. The message names min alone: 5
    // arguments where 1 to 3 are allowed reads as 5, was expecting 1.
    const int argc = lua_gettop(L) - 1;
    if (argc < min || argc > max) {
        luaL_error(L,
                   isStatic ? "%s has wrong number of arguments: %d, was expecting %d\n "
                            : "%s has wrong number of arguments: %d, was expecting %d \n",
                   methodText, argc, min);
    }
    return argc;
}

std::string BindingCall::toString(int index)
{
    std::string value;
    // The conversion stands left of && so that it runs even after an earlier one failed, and _ok
    // stays false once it is false. The other conversions follow the same pattern.
    _ok = luaval_to_std_string(_L, index, &value, _method) && _ok;
    return value;
}

bool BindingCall::toBoolean(int index)
{
    bool value = false;
    _ok = luaval_to_boolean(_L, index, &value, _method) && _ok;
    return value;
}

int BindingCall::toInt(int index)
{
    int value = 0;
    _ok = luaval_to_int32(_L, index, &value, _method) && _ok;
    return value;
}

float BindingCall::toFloat(int index)
{
    float value = 0;
    _ok = luaval_to_float(_L, index, &value, _method) && _ok;
    return value;
}

double BindingCall::toNumber(int index)
{
    double value = 0;
    _ok = luaval_to_number(_L, index, &value, _method) && _ok;
    return value;
}

cocos2d::Vec2 BindingCall::toVec2(int index)
{
    cocos2d::Vec2 value;
    _ok = luaval_to_vec2(_L, index, &value, _method) && _ok;
    return value;
}

cocos2d::Size BindingCall::toSize(int index)
{
    cocos2d::Size value;
    _ok = luaval_to_size(_L, index, &value, _method) && _ok;
    return value;
}

cocos2d::Color4F BindingCall::toColor4F(int index)
{
    cocos2d::Color4F value;
    _ok = luaval_to_color4f(_L, index, &value, _method) && _ok;
    return value;
}

std::vector<std::string> BindingCall::toStrings(int index)
{
    std::vector<std::string> value;
    _ok = luaval_to_std_vector_string(_L, index, &value, _method) && _ok;
    return value;
}

void BindingCall::expectFunction(int index)
{
    tolua_Error err;
    if (!toluafix_isfunction(_L, index, "LUA_FUNCTION", 0, &err)) {
        luaval_to_native_err(_L, "#ferror:", &err, _method);
        _ok = false;
    }
}

void registerClass(lua_State* L, const char* className, const char* luaType, const char* baseLuaType,
                   const char* runtimeTypeName, std::initializer_list<luaL_Reg> methods)
{
    tolua_usertype(L, luaType);
    tolua_cclass(L, className, luaType, baseLuaType, nullptr);
    tolua_beginmodule(L, className);
    for (const luaL_Reg& method : methods) tolua_function(L, method.name, method.func);
    tolua_endmodule(L);
    // Two keys lead to the same Lua type: the C++ runtime type name and the short class name.
    g_luaType[runtimeTypeName] = luaType;
    g_typeCast[className] = luaType;
}

}  // namespace luabinding
}  // namespace cocos2d
