#include "lua_module_register.h"

#include <lfs.h>
extern "C" {
#include <lua-cjson.h>
#include <lua-lpeg.h>
#include <lua-zlib.h>
}

#include "LuaEngineModules.h"
#include "ccluastack/LuaRegistrations.h"
#include "lua_qrnode.h"
#include "lua_HelperFunc_luabinding.h"
#include "lua_cocos2dx_customlib_auto.hpp"

using cocos2d::LuaRegistration;

namespace {

// lpack and pbc are not packaged by Debian, so this build has neither. Their modules still
// have their names, and using them fails with an error that says why.
int luaopen_pack_absent(lua_State* L)
{
    return luaL_error(L, "module 'pack' is not available: lpack is not part of this build "
                         "(Debian does not package it)");
}

int luaopen_protobuf_c_absent(lua_State* L)
{
    return luaL_error(L, "module 'protobuf.c' is not available: pbc is not part of this build "
                         "(Debian does not package it)");
}

// Stands where pbc's opener runs: "protobuf.c" is known, and requiring it explains its absence.
int luaopen_protobuf_c(lua_State* L)
{
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    lua_pushcfunction(L, luaopen_protobuf_c_absent);
    lua_setfield(L, -2, "protobuf.c");
    lua_pop(L, 2);
    return 0;
}

int run_luaopen_lua_extensions_more(lua_State* L)
{
    luaopen_lua_extensions_more(L);
    return 0;
}

}  // namespace

int lua_module_register(lua_State* L)
{
    static const LuaRegistration kModules[] = {
        {"register_cocosdenshion_module", register_cocosdenshion_module},
        {"register_network_module", register_network_module},
        {"register_cocosbuilder_module", register_cocosbuilder_module},
        {"register_cocostudio_module", register_cocostudio_module},
        {"register_ui_moudle", register_ui_moudle},
        {"register_extension_module", register_extension_module},
        {"register_spine_module", register_spine_module},
        {"register_cocos3d_module", register_cocos3d_module},
        {"register_audioengine_module", register_audioengine_module},
        {"register_qrnode_module", register_qrnode_module},
        {"register_navmesh_module", register_navmesh_module},
    };
    cocos2d::runLuaRegistrations(L, kModules);
    return 1;
}

void luaopen_lua_extensions_more(lua_State* L)
{
    static const luaL_Reg kPreloads[] = {
        {"cjson", luaopen_cjson},
        {"zlib", luaopen_zlib},
        {"pack", luaopen_pack_absent},
        {"lfs", luaopen_lfs},
        {nullptr, nullptr},
    };
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    for (const luaL_Reg* lib = kPreloads; lib->func != nullptr; ++lib) {
        lua_pushcfunction(L, lib->func);
        lua_setfield(L, -2, lib->name);
    }
    lua_pop(L, 2);
}

void quick_module_register(lua_State* L)
{
    const int top = lua_gettop(L);
    static const LuaRegistration kPreload[] = {
        {"luaopen_lua_extensions_more", run_luaopen_lua_extensions_more},
    };
    cocos2d::runLuaRegistrations(L, kPreload);

    lua_getglobal(L, "_G");
    if (lua_istable(L, -1)) {
        static const LuaRegistration kQuick[] = {
            {"register_all_quick_manual", register_all_quick_manual},
            {"luaopen_cocos2dx_extra_luabinding", luaopen_cocos2dx_extra_luabinding},
            {"luaopen_HelperFunc_luabinding", luaopen_HelperFunc_luabinding},
            {"register_all_cocos2dx_customlib", register_all_cocos2dx_customlib},
            {"luaopen_protobuf_c", luaopen_protobuf_c},
            {"luaopen_lpeg", luaopen_lpeg},
        };
        cocos2d::runLuaRegistrations(L, kQuick);
    }
    lua_settop(L, top);
}

int register_all_packages()
{
    return 0;
}
