// register_extension_module: the engine's extension classes of this build, then the
// hand-written delegate bindings.
#include "LuaEngineModules.h"
#include "lua_cocos2dx_extension_auto.hpp"
#include "lua_cocos2dx_extension_types.h"

using cocos2d::extension::AssetsManager;
using namespace stonewake::binding;

namespace {

constexpr char kManager[] = "cc.AssetsManager";

Method managerMethod(const char* text, const char* function)
{
    return Method{kManager, text, function};
}

// ---- cc.AssetsManager: the manager's own settings and its check and update --------------------

int lua_cocos2dx_extension_AssetsManager_setStoragePath(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:setStoragePath", __func__), &AssetsManager::setStoragePath);
}

int lua_cocos2dx_extension_AssetsManager_setPackageUrl(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:setPackageUrl", __func__), &AssetsManager::setPackageUrl);
}

int lua_cocos2dx_extension_AssetsManager_checkUpdate(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:checkUpdate", __func__), &AssetsManager::checkUpdate);
}

int lua_cocos2dx_extension_AssetsManager_getStoragePath(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:getStoragePath", __func__), &AssetsManager::getStoragePath);
}

int lua_cocos2dx_extension_AssetsManager_update(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:update", __func__),
                      +[](AssetsManager* self) { self->update(); });
}

int lua_cocos2dx_extension_AssetsManager_setConnectionTimeout(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:setConnectionTimeout", __func__),
                      &AssetsManager::setConnectionTimeout);
}

int lua_cocos2dx_extension_AssetsManager_setVersionFileUrl(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:setVersionFileUrl", __func__),
                      &AssetsManager::setVersionFileUrl);
}

int lua_cocos2dx_extension_AssetsManager_getPackageUrl(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:getPackageUrl", __func__), &AssetsManager::getPackageUrl);
}

int lua_cocos2dx_extension_AssetsManager_getConnectionTimeout(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:getConnectionTimeout", __func__),
                      &AssetsManager::getConnectionTimeout);
}

int lua_cocos2dx_extension_AssetsManager_getVersion(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:getVersion", __func__), &AssetsManager::getVersion);
}

int lua_cocos2dx_extension_AssetsManager_getVersionFileUrl(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:getVersionFileUrl", __func__),
                      &AssetsManager::getVersionFileUrl);
}

int lua_cocos2dx_extension_AssetsManager_deleteVersion(lua_State* L)
{
    return callMethod(L, managerMethod("cc.AssetsManager:deleteVersion", __func__), &AssetsManager::deleteVersion);
}

// Its derived class inherits these and shadows each with its own; setDelegate comes from the
// manual registration.
int lua_register_cocos2dx_extension_AssetsManager(lua_State* L)
{
    return registerClass<AssetsManager>(L, {"AssetsManager", kManager, "cc.Node"}, {
        {"setStoragePath", lua_cocos2dx_extension_AssetsManager_setStoragePath},
        {"setPackageUrl", lua_cocos2dx_extension_AssetsManager_setPackageUrl},
        {"checkUpdate", lua_cocos2dx_extension_AssetsManager_checkUpdate},
        {"getStoragePath", lua_cocos2dx_extension_AssetsManager_getStoragePath},
        {"update", lua_cocos2dx_extension_AssetsManager_update},
        {"setConnectionTimeout", lua_cocos2dx_extension_AssetsManager_setConnectionTimeout},
        {"setVersionFileUrl", lua_cocos2dx_extension_AssetsManager_setVersionFileUrl},
        {"getPackageUrl", lua_cocos2dx_extension_AssetsManager_getPackageUrl},
        {"getConnectionTimeout", lua_cocos2dx_extension_AssetsManager_getConnectionTimeout},
        {"getVersion", lua_cocos2dx_extension_AssetsManager_getVersion},
        {"getVersionFileUrl", lua_cocos2dx_extension_AssetsManager_getVersionFileUrl},
        {"deleteVersion", lua_cocos2dx_extension_AssetsManager_deleteVersion},
    });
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
