#pragma once
// Lua binding of AppHepler: the class AppHepler in the cc table.

#include <lua.hpp>

int register_all_AppHepler(lua_State* tolua_S);
