#pragma once
// cc.SdkHelper, cc.LuaCppBridge and cc.ISdkChannel for the scripts.

struct lua_State;

int register_all_LuaCppBridge(lua_State* L);
