#pragma once
// The Lua module loader that the Lua stack puts into package.loaders at index 2: require finds a
// module's file along package.path through the engine's file utility (so in the engine's
// search paths), tries ".lua" and then the script extension, and compiles it through the Lua
// stack (which decrypts signed files).

#include <lua.hpp>

int cocos2dx_lua_loader(lua_State* L);
