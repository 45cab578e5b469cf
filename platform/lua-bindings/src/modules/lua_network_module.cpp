// The network module: LuaSocket from Debian. Its C parts ("socket.core", "mime.core") and its
// Lua modules go into package.preload; each Lua module is read from Debian's file when first
// required.
#include <string>

#include "LuaEngineModules.h"

// Debian's luasocket.h includes a compat.h it does not install, so the two openers are declared
// here as the libraries export them.
extern "C" {
int luaopen_socket_core(lua_State* L);
int luaopen_mime_core(lua_State* L);
}

namespace {

struct LuaModuleFile {
    const char* name;
    const char* file;  // under SW_LUASOCKET_LUA_DIR
};

const LuaModuleFile kLuaSocketModules[] = {
    {"ltn12", "ltn12.lua"},
    {"mime", "mime.lua"},
    {"socket", "socket.lua"},
    {"socket.ftp", "socket/ftp.lua"},
    {"socket.headers", "socket/headers.lua"},
    {"socket.http", "socket/http.lua"},
    {"socket.mbox", "socket/mbox.lua"},
    {"socket.smtp", "socket/smtp.lua"},
    {"socket.tp", "socket/tp.lua"},
    {"socket.url", "socket/url.lua"},
};

// Preload loader of a Lua module file (upvalue 1: its path); called by require with the name.
int loadLuaModuleFile(lua_State* L)
{
    const char* path = lua_tostring(L, lua_upvalueindex(1));
    if (luaL_loadfile(L, path) != 0) return lua_error(L);
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    return 1;
}

}  // namespace

int register_network_module(lua_State* L)
{
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    lua_pushcfunction(L, luaopen_socket_core);
    lua_setfield(L, -2, "socket.core");
    lua_pushcfunction(L, luaopen_mime_core);
    lua_setfield(L, -2, "mime.core");
    for (const LuaModuleFile& module : kLuaSocketModules) {
        const std::string path = std::string(SW_LUASOCKET_LUA_DIR) + "/" + module.file;
        lua_pushlstring(L, path.data(), path.size());
        lua_pushcclosure(L, loadLuaModuleFile, 1);
        lua_setfield(L, -2, module.name);
    }
    lua_pop(L, 2);
    return 1;
}
