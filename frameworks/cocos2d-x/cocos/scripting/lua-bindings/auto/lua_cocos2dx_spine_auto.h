#pragma once
#include <lua.hpp>

// The "sp" module: sp.SkeletonRenderer and sp.SkeletonAnimation, with the skeleton caches.
int register_all_cocos2dx_spine(lua_State* L);
