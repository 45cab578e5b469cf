// register_extension_module: the engine's extension classes of this build, then the
// hand-written delegate bindings.
#include "LuaEngineModules.h"
#include "lua_cocos2dx_extension_auto.hpp"
#include "lua_cocos2dx_extension_types.h"

using cocos2d::extension::AssetsManager;
using namespace stonewake::binding;

namespace {

int lua_register_cocos2dx_extension_AssetsManager(lua_State* L)
{
    // Its scripts reach it only through setDelegate and its derived class.
    return registerClass<AssetsManager>(L, {"AssetsManager", "cc.AssetsManager", "cc.Node"}, {});
}

// The extension classes in the engine's order; AssetsManagerEx and ParticleSystem3D, which come
// first there, are not in this build.
int register_all_cocos2dx_extension(lua_State* L)
{
    return registerModule(L, "cc", {
        lua_register_cocos2dx_extension_CCVideoLayer,
        lua_register_cocos2dx_extension_AssetsManager,
        lua_register_cocos2dx_extension_AssetsManagerIncrement,
    });
}

}  // namespace

int register_extension_module(lua_State* L)
{
    lua_getglobal(L, "_G");
    if (lua_istable(L, -1)) {
        register_all_cocos2dx_extension(L);
        register_all_cocos2dx_extension_manual(L);
    }
    lua_pop(L, 1);
    return 1;
}
