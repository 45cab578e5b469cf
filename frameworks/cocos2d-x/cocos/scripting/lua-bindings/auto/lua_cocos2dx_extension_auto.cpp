// "cc.AssetsManagerIncrement" and "cc.CCVideoLayer".
#include "lua_cocos2dx_extension_auto.hpp"

#include <new>

#include "lua_cocos2dx_extension_types.h"

using cocos2d::extension::AssetsManagerIncrement;
using namespace stonewake::binding;

namespace {

constexpr char kIncrement[] = "cc.AssetsManagerIncrement";

// An argument that the binding accepts whatever it is and never reads.
struct Unread {};

}  // namespace

template <>
struct stonewake::binding::Convert<Unread> {
    static bool from(lua_State*, int, Unread*, const char*) { return true; }
};

namespace {

Method incrementMethod(const char* text, const char* function)
{
    return Method{kIncrement, text, function};
}

// ---- cc.AssetsManagerIncrement ----------------------------------------------------------------

// cc.AssetsManagerIncrement:new([packageUrl [, versionFileUrl [, storagePath]]])
int lua_cocos2dx_extension_AssetsManagerIncrement_constructor(lua_State* L)
{
    const Method method = incrementMethod("cc.AssetsManagerIncrement:AssetsManagerIncrement", __func__);
    const int argc = checkArgumentRange(L, kInstanceArity, method, 0, 3);
    Arguments arguments(L, method);
    std::string texts[3];
    for (int i = 0; i < argc; ++i) texts[i] = arguments.take<std::string>(i + 2);
    arguments.check();
    auto text = [&](int i) { return i < argc ? texts[i].c_str() : nullptr; };
    auto* manager = new (std::nothrow) AssetsManagerIncrement(text(0), text(1), text(2));
    if (manager) manager->autorelease();
    return pushResult(L, manager);
}

// The last three values are taken and never read: notifications reach scripts through setDelegate.
int lua_cocos2dx_extension_AssetsManagerIncrement_create(lua_State* L)
{
    return callStatic(L, incrementMethod("cc.AssetsManagerIncrement:create", __func__),
                      +[](const char* packageUrl, const char* versionFileUrl, const char* storagePath, Unread, Unread,
                          Unread) {
                          return AssetsManagerIncrement::create(
                              packageUrl, versionFileUrl, storagePath, AssetsManagerIncrement::ErrorCallback(),
                              AssetsManagerIncrement::ProgressCallback(), AssetsManagerIncrement::SuccessCallback(),
                              AssetsManagerIncrement::ProgressFloatCallback());
                      });
}

int lua_cocos2dx_extension_AssetsManagerIncrement_setStoragePath(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:setStoragePath", __func__),
                      &AssetsManagerIncrement::setStoragePath);
}

int lua_cocos2dx_extension_AssetsManagerIncrement_getStoragePath(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:getStoragePath", __func__),
                      &AssetsManagerIncrement::getStoragePath);
}

int lua_cocos2dx_extension_AssetsManagerIncrement_setPackageUrl(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:setPackageUrl", __func__),
                      &AssetsManagerIncrement::setPackageUrl);
}

int lua_cocos2dx_extension_AssetsManagerIncrement_getPackageUrl(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:getPackageUrl", __func__),
                      &AssetsManagerIncrement::getPackageUrl);
}

int lua_cocos2dx_extension_AssetsManagerIncrement_setVersionFileUrl(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:setVersionFileUrl", __func__),
                      &AssetsManagerIncrement::setVersionFileUrl);
}

int lua_cocos2dx_extension_AssetsManagerIncrement_getVersionFileUrl(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:getVersionFileUrl", __func__),
                      &AssetsManagerIncrement::getVersionFileUrl);
}

int lua_cocos2dx_extension_AssetsManagerIncrement_setConnectionTimeout(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:setConnectionTimeout", __func__),
                      &AssetsManagerIncrement::setConnectionTimeout);
}

int lua_cocos2dx_extension_AssetsManagerIncrement_getConnectionTimeout(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:getConnectionTimeout", __func__),
                      &AssetsManagerIncrement::getConnectionTimeout);
}

int lua_cocos2dx_extension_AssetsManagerIncrement_getVersion(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:getVersion", __func__),
                      &AssetsManagerIncrement::getVersion);
}

int lua_cocos2dx_extension_AssetsManagerIncrement_deleteVersion(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:deleteVersion", __func__),
                      &AssetsManagerIncrement::deleteVersion);
}

int lua_cocos2dx_extension_AssetsManagerIncrement_checkUpdate(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:checkUpdate", __func__),
                      +[](AssetsManagerIncrement* self) { return self->checkUpdate(); });
}

int lua_cocos2dx_extension_AssetsManagerIncrement_update(lua_State* L)
{
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:update", __func__),
                      +[](AssetsManagerIncrement* self) { self->update(); });
}

}  // namespace

int lua_register_cocos2dx_extension_AssetsManagerIncrement(lua_State* L)
{
    return registerClass<AssetsManagerIncrement>(L, {"AssetsManagerIncrement", kIncrement, "cc.AssetsManager"}, {
        {"new", lua_cocos2dx_extension_AssetsManagerIncrement_constructor},
        {"setStoragePath", lua_cocos2dx_extension_AssetsManagerIncrement_setStoragePath},
        {"setPackageUrl", lua_cocos2dx_extension_AssetsManagerIncrement_setPackageUrl},
        {"checkUpdate", lua_cocos2dx_extension_AssetsManagerIncrement_checkUpdate},
        {"getStoragePath", lua_cocos2dx_extension_AssetsManagerIncrement_getStoragePath},
        {"update", lua_cocos2dx_extension_AssetsManagerIncrement_update},
        {"setConnectionTimeout", lua_cocos2dx_extension_AssetsManagerIncrement_setConnectionTimeout},
        {"setVersionFileUrl", lua_cocos2dx_extension_AssetsManagerIncrement_setVersionFileUrl},
        {"getPackageUrl", lua_cocos2dx_extension_AssetsManagerIncrement_getPackageUrl},
        {"getConnectionTimeout", lua_cocos2dx_extension_AssetsManagerIncrement_getConnectionTimeout},
        {"getVersion", lua_cocos2dx_extension_AssetsManagerIncrement_getVersion},
        {"getVersionFileUrl", lua_cocos2dx_extension_AssetsManagerIncrement_getVersionFileUrl},
        {"deleteVersion", lua_cocos2dx_extension_AssetsManagerIncrement_deleteVersion},
        {"create", lua_cocos2dx_extension_AssetsManagerIncrement_create},
    });
}

// The video layer comes with the renderer's sprites.
int lua_register_cocos2dx_extension_CCVideoLayer(lua_State*) { return 1; }
