// "cc.AssetsManagerIncrement" and "cc.CCVideoLayer".
#include "lua_cocos2dx_extension_auto.hpp"

#include <new>

#include "CCLuaEngine.h"
#include "LuaScriptHandlerMgr.h"
#include "lua_cocos2dx_extension_types.h"

using cocos2d::extension::AssetsManagerIncrement;
using cocos2d::extension::CCVideoLayer;
using namespace stonewake::binding;

namespace {

// Shared by the method records and the class registration, which have to agree on the name.
constexpr char kIncrement[] = "cc.AssetsManagerIncrement";

// An argument that the binding accepts whatever it is and never reads.
struct Unread {};

}  // namespace

// Lets callStatic handle such a parameter like the others: the conversion succeeds for whatever
// value is there and leaves the Unread untouched.
template <>
struct stonewake::binding::Convert<Unread> {
    static bool from(lua_State*, int, Unread*, const char*) { return true; }
};

namespace {

// Ties the class name to the script-side name of a method and the C++ function behind it. The
// bindings pass __func__ for the latter, so it follows a rename by itself.
Method incrementMethod(const char* text, const char* function)
{
    return Method{kIncrement, text, function};
}

// ---- cc.AssetsManagerIncrement ----------------------------------------------------------------

// cc.AssetsManagerIncrement:new([packageUrl [, versionFileUrl [, storagePath]]])
int lua_cocos2dx_extension_AssetsManagerIncrement_constructor(lua_State* L)
{
    const Method method = incrementMethod("cc.AssetsManagerIncrement:AssetsManagerIncrement", __func__);
    // The three texts are optional from the end: a script can leave out the storage path alone,
    // but not the package URL while giving the others.
    const int argc = checkArgumentRange(L, kInstanceArity, method, 0, 3);
    Arguments arguments(L, method);
    // Owns the converted texts until the constructor has run, since the manager is given pointers
    // into these strings.
    std::string texts[3];
    // Slot 1 holds what the method was called on, so argument i sits in slot i + 2.
    for (int i = 0; i < argc; ++i) texts[i] = arguments.take<std::string>(i + 2);
    // Comes before the allocation, so the arguments are judged before a manager exists.
    arguments.check();
    // An argument left out becomes a null pointer, not an empty string. With one argument, text(0)
    // points at the package URL while text(1) and text(2) are null.
    auto text = [&](int i) { return i < argc ? texts[i].c_str() : nullptr; };
    // The nothrow form gives null when memory runs out, so autorelease is guarded and pushResult
    // receives the null.
    auto* manager = new (std::nothrow) AssetsManagerIncrement(text(0), text(1), text(2));
    if (manager) manager->autorelease();
    return pushResult(L, manager);
}

// The last three values are taken and never read: notifications reach scripts through setDelegate.
int lua_cocos2dx_extension_AssetsManagerIncrement_create(lua_State* L)
{
    // The lambda's parameters describe the script call: three strings, then three values of
    // whatever type. The leading plus turns the lambda into a plain function pointer, from which a
    // template can deduce those types. The native create takes four callbacks, and each gets an
    // empty one.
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
    // The member pointer is the only description of the native call given here, so a change to the
    // native signature changes what scripts must pass. The same holds for the other bindings that
    // hand over a member pointer.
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
    // The wrapper takes nothing but the object, so the script call has no arguments of its own,
    // and the native result is handed back.
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:checkUpdate", __func__),
                      +[](AssetsManagerIncrement* self) { return self->checkUpdate(); });
}

int lua_cocos2dx_extension_AssetsManagerIncrement_update(lua_State* L)
{
    // Unlike the checkUpdate wrapper, this one returns nothing, so a native result would not reach
    // the script.
    return callMethod(L, incrementMethod("cc.AssetsManagerIncrement:update", __func__),
                      +[](AssetsManagerIncrement* self) { self->update(); });
}

}  // namespace

// Connects the functions above to the names scripts use, with cc.AssetsManager as the base class.
// A binding without a row here cannot be called from Lua, and "new" is the script name of the
// constructor binding.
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

namespace {

// ---- cc.CCVideoLayer --------------------------------------------------------------------------

constexpr char kVideoLayer[] = "cc.CCVideoLayer";

// The counterpart of incrementMethod for the video layer, so that its bindings carry their own
// class name.
Method videoMethod(const char* text, const char* function)
{
    return Method{kVideoLayer, text, function};
}

// cc.CCVideoLayer:new(): an empty layer, autoreleased; it lives by reference counting alone.
int lua_cocos2dx_extension_CCVideoLayer_constructor(lua_State* L)
{
    // Checked before the layer is made, so a call with the wrong number of arguments creates
    // nothing.
    checkArgumentCount(L, kInstanceArity, videoMethod("cc.CCVideoLayer:CCVideoLayer", __func__), 0);
    auto* layer = new (std::nothrow) CCVideoLayer();
    if (layer) layer->autorelease();
    return pushResult(L, layer);
}

int lua_cocos2dx_extension_CCVideoLayer_create(lua_State* L)
{
    // The wrapper fixes the script call to a single path and gives back the layer that the native
    // create returns.
    return callStatic(L, videoMethod("cc.CCVideoLayer:create", __func__),
                      +[](const char* path) { return CCVideoLayer::create(path); });
}

// layer:playVideo([loop])
int lua_cocos2dx_extension_CCVideoLayer_playVideo(lua_State* L)
{
    // Written out by hand because the argument is optional, and callMethod is given one fixed
    // signature elsewhere. layer:playVideo() takes the first branch, layer:playVideo(true) the
    // second, and layer:playVideo(true, 1) has a count of 2 and ends in raiseWrongCount.
    const Method method = videoMethod("cc.CCVideoLayer:playVideo", __func__);
    auto* self = receiver<CCVideoLayer>(L, method);
    const int argc = argumentCount(L);
    if (argc == 0) {
        // Called without a value, so the default for looping stays with the native class and is
        // not repeated here.
        self->playVideo();
    } else if (argc == 1) {
        Arguments arguments(L, method);
        // The count leaves out the layer itself, which is in slot 1, so the only argument is in
        // slot 2.
        const bool loop = arguments.take<bool>(2);
        arguments.check();
        self->playVideo(loop);
    } else {
        raiseWrongCount(L, kInstanceArity, method, argc, 0);
    }
    return returnFirst(L);
}

int lua_cocos2dx_extension_CCVideoLayer_stopVideo(lua_State* L)
{
    return callMethod(L, videoMethod("cc.CCVideoLayer:stopVideo", __func__), &CCVideoLayer::stopVideo);
}

int lua_cocos2dx_extension_CCVideoLayer_seek(lua_State* L)
{
    return callMethod(L, videoMethod("cc.CCVideoLayer:seek", __func__), &CCVideoLayer::seek);
}

int lua_cocos2dx_extension_CCVideoLayer_registerPlayScriptHandler(lua_State* L)
{
    return callMethod(L, videoMethod("cc.CCVideoLayer:registerPlayScriptHandler", __func__),
                      &CCVideoLayer::registerPlayScriptHandler);
}

// layer:setVideoEndCallback(function() ... end): the function runs on the main thread when the
// video ends. It replaces the earlier one, whose reference is released with its record.
int lua_cocos2dx_extension_CCVideoLayer_setVideoEndCallback(lua_State* L)
{
    // The receiver, the count and the argument type are checked in turn before anything changes,
    // so a rejected call leaves the earlier callback in place.
    const Method method = videoMethod("cc.CCVideoLayer:setVideoEndCallback", __func__);
    auto* self = receiver<CCVideoLayer>(L, method);
    checkArgumentCount(L, kInstanceArity, method, 1);
    tolua_Error err;
    if (!toluafix_isfunction(L, 2, "LUA_FUNCTION", 0, &err)) raiseArgumentError(L, method, &err);
    // Keeps the function referenced on the Lua side and gives a number for it. Taken only after
    // the type check, so a rejected value leaves no reference behind.
    const int handler = toluafix_ref_function(L, 2, 0);
    // The closure holds just the handler number, not the Lua state or the layer, so it adds no
    // reference to the layer that stores it.
    self->setVideoEndCallback([handler] {
        // Asks for an engine that already exists, so a video ending after the engine is gone does
        // nothing and does not create a new one.
        if (cocos2d::LuaEngine* engine = cocos2d::LuaEngine::getExistingInstance()) {
            engine->getLuaStack()->executeFunctionByHandler(handler, 0);
        }
    });
    // Both calls below must name the object by the same address, so it is converted to its Ref
    // base once.
    cocos2d::Ref* owner = self;
    auto* handlers = cocos2d::ScriptHandlerMgr::getInstance();
    // Removal has to come before the add, or it would take the new handler's record as well. By
    // now the layer already holds the new closure, so the old number is no longer called through
    // it when its reference goes.
    handlers->removeObjectCustomHandlers(owner);
    handlers->addCustomHandler(owner, handler);
    return returnFirst(L);
}

}  // namespace

// Registers the layer with cc.Sprite as its base, so sprite methods work on it too. As with the
// other class, a new binding needs a row here before scripts can reach it.
int lua_register_cocos2dx_extension_CCVideoLayer(lua_State* L)
{
    return registerClass<CCVideoLayer>(L, {"CCVideoLayer", kVideoLayer, "cc.Sprite"}, {
        {"new", lua_cocos2dx_extension_CCVideoLayer_constructor},
        {"stopVideo", lua_cocos2dx_extension_CCVideoLayer_stopVideo},
        {"registerPlayScriptHandler", lua_cocos2dx_extension_CCVideoLayer_registerPlayScriptHandler},
        {"playVideo", lua_cocos2dx_extension_CCVideoLayer_playVideo},
        {"seek", lua_cocos2dx_extension_CCVideoLayer_seek},
        {"setVideoEndCallback", lua_cocos2dx_extension_CCVideoLayer_setVideoEndCallback},
        {"create", lua_cocos2dx_extension_CCVideoLayer_create},
    });
}
