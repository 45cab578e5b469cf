#pragma once
// cc.ThinkingAnalyticsUtil for the scripts.

struct lua_State;

int register_all_ThinkingAnalyticsUtil(lua_State* L);
