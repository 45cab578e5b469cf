#pragma once
// Lua binding of the graphics toolkit: its classes in the cc table.

#include <lua.hpp>

// One registration per class, in the order register_all_cocos2dx_customlib runs them.
int lua_register_cocos2dx_customlib_ZBSpriteTiled(lua_State* tolua_S);
int lua_register_cocos2dx_customlib_ZbSpriteUtil(lua_State* tolua_S);
int lua_register_cocos2dx_customlib_ZBMapLoader(lua_State* tolua_S);
int lua_register_cocos2dx_customlib_ZBNative(lua_State* tolua_S);

int register_all_cocos2dx_customlib(lua_State* tolua_S);
