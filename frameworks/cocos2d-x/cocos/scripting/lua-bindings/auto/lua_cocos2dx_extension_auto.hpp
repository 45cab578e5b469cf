#pragma once
// The Lua classes of the engine extensions that this game's engine build adds, and the
// hand-written delegate bindings of the asset managers. The engine's extension module runs them.

#include <lua.hpp>

int lua_register_cocos2dx_extension_AssetsManagerIncrement(lua_State* L);
int lua_register_cocos2dx_extension_CCVideoLayer(lua_State* L);

// setDelegate on "cc.AssetsManager" and then on "cc.AssetsManagerIncrement".
int register_all_cocos2dx_extension_manual(lua_State* L);
