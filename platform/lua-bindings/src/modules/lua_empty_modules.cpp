// Engine binding modules that the registration orders name but whose engine classes this build
// does not have: each keeps its place and registers nothing.
#include "LuaEngineModules.h"

int tolua_opengl_open(lua_State*) { return 1; }
int register_all_cocos2dx_module_manual(lua_State*) { return 1; }
int register_all_cocos2dx_math_manual(lua_State*) { return 1; }
int register_all_cocos2dx_experimental(lua_State*) { return 1; }
int register_all_cocos2dx_experimental_manual(lua_State*) { return 1; }
int register_glnode_manual(lua_State*) { return 1; }
int register_all_cocos2dx_physics(lua_State*) { return 1; }
int register_all_cocos2dx_physics_manual(lua_State*) { return 1; }
int register_all_cocos2dx_deprecated(lua_State*) { return 1; }
int register_all_cocos2dx_manual_deprecated(lua_State*) { return 1; }

int register_cocosdenshion_module(lua_State*) { return 1; }
int register_cocosbuilder_module(lua_State*) { return 1; }
int register_cocos3d_module(lua_State*) { return 1; }
int register_audioengine_module(lua_State*) { return 1; }
int register_navmesh_module(lua_State*) { return 1; }
