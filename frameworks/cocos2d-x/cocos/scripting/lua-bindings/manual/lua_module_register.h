#pragma once
// Start-up registration of the native modules that the Lua stack's own initialisation does not
// register: the application delegate calls lua_module_register, quick_module_register and
// register_all_packages, in this order, right after creating the Lua engine.

#include <lua.hpp>

// The engine's optional modules (and the program's QR-code node) in their fixed order; returns 1.
int lua_module_register(lua_State* L);
// The preload table, then the engine's quick and extra bindings, the program's helper and
// toolkit bindings, pbc and LPeg. Leaves the Lua stack as it found it.
void quick_module_register(lua_State* L);
// package.preload: cjson, zlib, pack and lfs, opened when first required.
void luaopen_lua_extensions_more(lua_State* L);
// Nothing to register yet; returns 0.
int register_all_packages();
