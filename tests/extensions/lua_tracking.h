#pragma once
// Lua functions that record their calls and say whether they are still referenced, for the tests
// of bindings that keep Lua functions.

#include <string>

#include <lua.hpp>
#include <tolua++.h>

namespace extensions_test {

// track(name) gives a function recording "name(arguments)" in `calls`; alive(name) is false once
// that function has been released by the native side and collected.
inline constexpr char kTrackingLua[] = R"lua(
    tracked = setmetatable({}, {__mode = "v"})
    calls = {}
    function track(name)
        local f = function(...) calls[#calls + 1] = name .. "(" .. table.concat({...}, ",") .. ")" end
        tracked[name] = f
        return f
    end
    function alive(name) collectgarbage("collect") collectgarbage("collect") return tracked[name] ~= nil end
    function takeCalls() local joined = table.concat(calls, " ") calls = {} return joined end
)lua";

// The calls recorded since the last look, "name(arguments)" separated by blanks.
inline std::string takeCalls(lua_State* L)
{
    lua_getglobal(L, "takeCalls");
    lua_call(L, 0, 1);
    std::string joined = lua_tostring(L, -1);
    lua_pop(L, 1);
    return joined;
}

inline bool isAlive(lua_State* L, const std::string& name)
{
    lua_getglobal(L, "alive");
    lua_pushstring(L, name.c_str());
    lua_call(L, 1, 1);
    const bool alive = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return alive;
}

// The native object of a global Lua value; null for nil.
template <class T>
T* globalObject(lua_State* L, const char* name)
{
    lua_getglobal(L, name);
    auto* object = static_cast<T*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    return object;
}

}  // namespace extensions_test
