/*
 * Leaves a native result on top of the Lua stack for a binding to return, one overload per result
 * type. Each overload hands the value to a Lua, tolua++ or engine push function and returns the
 * constant 1, so a binding can return the call's result directly as its own result count.
 */
#include "binding/LuaBindingPush.h"

#include <cstdint>

namespace stonewake::binding {

int pushResult(lua_State* L, const std::string& value)
{
    lua_pushlstring(L, value.data(), value.size());
    return 1;
}

int pushResult(lua_State* L, const char* value)
{
    if (value == nullptr) {
        lua_pushnil(L);
    } else {
        lua_pushstring(L, value);
    }
    return 1;
}

int pushResult(lua_State* L, bool value)
{
    tolua_pushboolean(L, value);
    return 1;
}

int pushResult(lua_State* L, int value)
{
    tolua_pushnumber(L, static_cast<lua_Number>(value));
    return 1;
}

// Where long has 64 bits, 4294967297 (2^32 + 1) reaches Lua as 1, and 2147483648 as -2147483648.
int pushResult(lua_State* L, long value)
{
    // long is 32 bits where the bindings were made; the low 32 bits, as there.
    tolua_pushnumber(L, static_cast<lua_Number>(static_cast<std::int32_t>(value)));
    return 1;
}

// A Lua number holds the full unsigned range, so 4294967295 stays positive instead of turning into
// -1.
int pushResult(lua_State* L, unsigned int value)
{
    tolua_pushnumber(L, static_cast<lua_Number>(value));
    return 1;
}

int pushResult(lua_State* L, float value)
{
    tolua_pushnumber(L, static_cast<lua_Number>(value));
    return 1;
}

int pushResult(lua_State* L, double value)
{
    tolua_pushnumber(L, static_cast<lua_Number>(value));
    return 1;
}

int pushResult(lua_State* L, const cocos2d::Vec2& value)
{
    vec2_to_luaval(L, value);
    return 1;
}

int pushResult(lua_State* L, const cocos2d::Size& value)
{
    size_to_luaval(L, value);
    return 1;
}

int pushResult(lua_State* L, const cocos2d::Color3B& value)
{
    color3b_to_luaval(L, value);
    return 1;
}

int pushResult(lua_State* L, const cocos2d::Color4B& value)
{
    color4b_to_luaval(L, value);
    return 1;
}

int pushResult(lua_State* L, const cocos2d::Color4F& value)
{
    color4f_to_luaval(L, value);
    return 1;
}

int pushResult(lua_State* L, const cocos2d::Value& value)
{
    ccvalue_to_luaval(L, value);
    return 1;
}

int pushResult(lua_State* L, const cocos2d::ValueMap& value)
{
    ccvaluemap_to_luaval(L, value);
    return 1;
}

int pushResult(lua_State* L, const std::vector<std::string>& value)
{
    std_vector_string_to_luaval(L, value);
    return 1;
}

int returnFirst(lua_State* L)
{
    // Cutting the stack to one slot drops the arguments, so the value at index 1 is on top and is
    // the one returned.
    lua_settop(L, 1);
    return 1;
}

}  // namespace stonewake::binding
