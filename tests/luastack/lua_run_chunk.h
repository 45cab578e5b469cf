#pragma once
// A chunk run in a plain protected call, for fixtures that hold a Lua state of their own.

#include <string>

#include <lua.hpp>

namespace luatest {

// "" on success, else the error message. The stack top is left as it was.
inline std::string runChunk(lua_State* L, const std::string& code, const char* chunkName)
{
    const int top = lua_gettop(L);
    std::string error;
    if (luaL_loadbuffer(L, code.data(), code.size(), chunkName) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
        const char* message = lua_tostring(L, -1);
        error = message ? message : "(no message)";
    }
    lua_settop(L, top);
    return error;
}

}  // namespace luatest
