#pragma once
// Native results to Lua, by the result type. Each push returns 1, the binding's result count.

#include <string>
#include <type_traits>
#include <vector>

#include "LuaBasicConversions.h"
#include "binding/LuaBindingConvert.h"

namespace stonewake::binding {

int pushResult(lua_State* L, const std::string& value);  // the whole string, zero bytes included
int pushResult(lua_State* L, const char* value);         // nil for a null pointer
int pushResult(lua_State* L, bool value);
int pushResult(lua_State* L, int value);
int pushResult(lua_State* L, long value);                // as a signed 32-bit integer
int pushResult(lua_State* L, unsigned int value);
int pushResult(lua_State* L, float value);
int pushResult(lua_State* L, double value);
int pushResult(lua_State* L, const cocos2d::Vec2& value);
int pushResult(lua_State* L, const cocos2d::Size& value);
int pushResult(lua_State* L, const cocos2d::Color3B& value);
int pushResult(lua_State* L, const cocos2d::Color4B& value);
int pushResult(lua_State* L, const cocos2d::Color4F& value);
// An empty value pushes nothing, so the script receives the call's last value.
int pushResult(lua_State* L, const cocos2d::Value& value);
int pushResult(lua_State* L, const cocos2d::ValueMap& value);
int pushResult(lua_State* L, const std::vector<std::string>& value);  // a list, items 1..n

// An object under the Lua type of its dynamic type, else the class's own; nil for null.
template <class T, std::enable_if_t<std::is_class_v<T>, int> = 0>
int pushResult(lua_State* L, T* object)
{
    object_to_luaval<T>(L, LuaTypeName<std::remove_const_t<T>>::value, object);
    return 1;
}

// A method without result: the script receives the first value back (class table or object).
int returnFirst(lua_State* L);

}  // namespace stonewake::binding
