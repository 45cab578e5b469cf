#pragma once
// cc.HelperFunc: file data and file sign, the Lua profiler and the file monitor for the scripts,
// called with the colon form (cc.HelperFunc:getFileData(path)).

#include <lua.hpp>

int luaopen_HelperFunc_luabinding(lua_State* L);
int tolua_HelperFunc_luabinding_open(lua_State* L);
