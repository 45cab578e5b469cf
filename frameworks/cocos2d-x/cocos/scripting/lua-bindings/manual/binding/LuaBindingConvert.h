#pragma once
// Lua values to native arguments, by the native parameter type, through the engine's conversion
// functions (each logs its own line for a value of the wrong kind and returns false).

#include <string>
#include <type_traits>
#include <vector>

#include "LuaBasicConversions.h"
#include "binding/LuaBindingChecks.h"

namespace stonewake::binding {

// The Lua type name of a class whose objects cross as pointers. Declare one per class with
// SW_BINDING_LUA_TYPE (at global scope) before the bindings that take or return such pointers.
template <class T>
struct LuaTypeName;

#define SW_BINDING_LUA_TYPE(Class, name)              \
    template <>                                       \
    struct stonewake::binding::LuaTypeName<Class> {   \
        static constexpr const char* value = name;    \
    }

// Convert<T>::from(L, index, &out, logText): the engine conversion for T.
template <class T, class Enable = void>
struct Convert;

#define SW_BINDING_CONVERSION(Type, function)                                               \
    template <>                                                                             \
    struct Convert<Type> {                                                                  \
        static bool from(lua_State* L, int index, Type* out, const char* logText)           \
        {                                                                                   \
            return function(L, index, out, logText);                                        \
        }                                                                                   \
    }

SW_BINDING_CONVERSION(std::string, luaval_to_std_string);
SW_BINDING_CONVERSION(bool, luaval_to_boolean);
SW_BINDING_CONVERSION(int, luaval_to_int32);
SW_BINDING_CONVERSION(unsigned int, luaval_to_uint32);
SW_BINDING_CONVERSION(long long, luaval_to_long_long);
SW_BINDING_CONVERSION(double, luaval_to_number);
SW_BINDING_CONVERSION(float, luaval_to_float);
SW_BINDING_CONVERSION(cocos2d::Vec2, luaval_to_vec2);
SW_BINDING_CONVERSION(cocos2d::Size, luaval_to_size);
SW_BINDING_CONVERSION(cocos2d::Rect, luaval_to_rect);
SW_BINDING_CONVERSION(cocos2d::Color3B, luaval_to_color3b);
SW_BINDING_CONVERSION(cocos2d::Color4B, luaval_to_color4b);
SW_BINDING_CONVERSION(cocos2d::Color4F, luaval_to_color4f);
SW_BINDING_CONVERSION(std::vector<std::string>, luaval_to_std_vector_string);

#undef SW_BINDING_CONVERSION

// An object of the class's Lua type (or a derived one); nil gives null, with the engine's warning.
template <class T>
struct Convert<T*, std::enable_if_t<std::is_class_v<T>>> {
    static bool from(lua_State* L, int index, T** out, const char* logText)
    {
        return luaval_to_object<T>(L, index, LuaTypeName<T>::value, out, logText);
    }
};

// A Lua function argument (a callback), held by its stack index until the call has passed its
// checks; handler() then keeps the function and gives its handler id, by which native code calls
// it later.
struct LuaFunction {
    lua_State* L = nullptr;
    int index = 0;

    int handler() const { return toluafix_ref_function(L, index, 0); }
};

template <>
struct Convert<LuaFunction> {
    static bool from(lua_State* L, int index, LuaFunction* out, const char* logText)
    {
        tolua_Error err;
        if (!toluafix_isfunction(L, index, "LUA_FUNCTION", 0, &err)) {
            luaval_to_native_err(L, "#ferror:", &err, logText);
            return false;
        }
        *out = LuaFunction{L, index};
        return true;
    }
};

// The conversion flag of one call: every argument is converted, even after one has failed, and
// check() raises "invalid arguments" when any did.
class Arguments {
public:
    Arguments(lua_State* L, const Method& method) : _L(L), _method(method) {}

    // The argument at the stack index (2 for the first after the class table or the object),
    // a failure logged under the method text.
    template <class T>
    T take(int index)
    {
        T value{};
        _ok = Convert<T>::from(_L, index, &value, _method.logText()) && _ok;
        return value;
    }

    void check() const
    {
        if (!_ok) raiseInvalidArguments(_L, _method);
    }

private:
    lua_State* _L;
    Method _method;  // a copy: callers may name it with a temporary
    bool _ok = true;
};

// One candidate of an overloaded method: converts the values from index 2 on into the outputs,
// stopping at the first that fails.
template <class... T>
bool convertAll([[maybe_unused]] lua_State* L, [[maybe_unused]] const Method& method, T&... out)
{
    [[maybe_unused]] int index = 2;
    return (Convert<T>::from(L, index++, &out, method.logText()) && ...);
}

}  // namespace stonewake::binding
