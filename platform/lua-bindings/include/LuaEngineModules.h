#pragma once
// Register functions of the engine's binding modules, in the two orders they are run: the Lua
// stack's initialisation and the start-up module registration. Each takes the state and
// returns 1. Only some register anything here (see README.md); the rest are kept for their place.

#include <lua.hpp>

// Run by LuaStack::init.
int register_all_cocos2dx(lua_State* L);               // cc.Ref, cc.Node, cc.Director, cc.FileUtils, ...
int tolua_opengl_open(lua_State* L);
int register_all_cocos2dx_manual(lua_State* L);        // what takes Lua functions: cc.CallFunc, listeners
int register_all_cocos2dx_module_manual(lua_State* L);
int register_all_cocos2dx_math_manual(lua_State* L);
int register_all_cocos2dx_experimental(lua_State* L);
int register_all_cocos2dx_experimental_manual(lua_State* L);
int register_glnode_manual(lua_State* L);
int register_all_cocos2dx_physics(lua_State* L);
int register_all_cocos2dx_physics_manual(lua_State* L);
int register_all_cocos2dx_deprecated(lua_State* L);
int register_all_cocos2dx_manual_deprecated(lua_State* L);

// Run by lua_module_register.
int register_cocosdenshion_module(lua_State* L);
int register_network_module(lua_State* L);             // LuaSocket in package.preload
int register_cocosbuilder_module(lua_State* L);
int register_cocostudio_module(lua_State* L);
int register_ui_moudle(lua_State* L);
int register_extension_module(lua_State* L);
int register_spine_module(lua_State* L);
int register_cocos3d_module(lua_State* L);
int register_audioengine_module(lua_State* L);
int register_navmesh_module(lua_State* L);

// Run by quick_module_register.
int register_all_quick_manual(lua_State* L);           // cc.LuaLoadChunksFromZIP
int luaopen_cocos2dx_extra_luabinding(lua_State* L);   // cc.Crypto
