#pragma once
// cc.BuglyUtil for the scripts.

struct lua_State;

int register_all_BuglyUtil(lua_State* L);
