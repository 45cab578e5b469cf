// The engine's spine binding module "cocos2dx_spine": the skeleton node classes in the Lua table
// "sp", with the skeleton file cache and skeleton-data cache operations in their places.
#include "lua_cocos2dx_spine_auto.h"

#include <string>

#include "LuaEngineModules.h"
#include "binding/LuaBinding.h"
#include "spine/spine-cocos2dx.h"

using namespace stonewake::binding;
using spine::SkeletonAnimation;
using spine::SkeletonRenderer;

SW_BINDING_LUA_TYPE(spine::SkeletonRenderer, "sp.SkeletonRenderer");
SW_BINDING_LUA_TYPE(spine::SkeletonAnimation, "sp.SkeletonAnimation");
// Cached skeleton data and animations reach scripts only as values that stand for them: types of
// their own with no methods, so no node method can be called on them.
SW_BINDING_LUA_TYPE(spSkeletonData, "sp.SkeletonData");
SW_BINDING_LUA_TYPE(spAnimation, "sp.Animation");

namespace {

// ---- sp.SkeletonRenderer --------------------------------------------------------------------

// createWithFile(skeleton, atlas [, scale]) of either node class.
template <class Node>
int callCreateWithFile(lua_State* L, const Method& method)
{
    return callStaticOverloads(
        L, method, kStaticArity, 2,
        +[](std::string skeleton, std::string atlas) { return Node::createWithFile(skeleton, atlas); },
        +[](std::string skeleton, std::string atlas, float scale) {
            return Node::createWithFile(skeleton, atlas, scale);
        });
}

int lua_cocos2dx_spine_SkeletonRenderer_createWithFile(lua_State* L)
{
    return callCreateWithFile<SkeletonRenderer>(
        L, {"sp.SkeletonRenderer", "sp.SkeletonRenderer:createWithFile", __func__});
}

int lua_cocos2dx_spine_SkeletonRenderer_create(lua_State* L)
{
    return callStatic(L, {"sp.SkeletonRenderer", "sp.SkeletonRenderer:create", __func__}, &SkeletonRenderer::create);
}

// Converts the first path and raises before converting the second when it fails; the script gets
// the value on top of the stack back: the second path (as a string, the conversion turns a
// number into one).
int lua_cocos2dx_spine_SkeletonRenderer_preloadSpineCfg(lua_State* L)
{
    const Method method{"sp.SkeletonRenderer", "sp.SkeletonRenderer:preloadSpineCfg", __func__};
    checkClassTable(L, method);
    checkArgumentCount(L, kStaticArity, method, 2);
    std::string atlasFile;
    if (!Convert<std::string>::from(L, 2, &atlasFile, method.text)) raiseInvalidArguments(L, method);
    std::string skeletonFile;
    if (!Convert<std::string>::from(L, 3, &skeletonFile, method.text)) raiseInvalidArguments(L, method);
    SkeletonRenderer::preloadSpineCfg(atlasFile, skeletonFile);
    return 1;
}

// Whatever follows the class table is not looked at; no result.
int lua_cocos2dx_spine_SkeletonRenderer_clearSpineCache(lua_State* L)
{
    checkClassTable(L, {"sp.SkeletonRenderer", "sp.SkeletonRenderer:clearSpineCache", __func__});
    SkeletonRenderer::clearSpineCache();
    return 0;
}

// ---- sp.SkeletonAnimation -------------------------------------------------------------------

int lua_cocos2dx_spine_SkeletonAnimation_findAnimation(lua_State* L)
{
    return callMethod(L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:findAnimation", __func__},
                      &SkeletonAnimation::findAnimation);
}

int lua_cocos2dx_spine_SkeletonAnimation_getAnimationDuration(lua_State* L)
{
    return callMethod(L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:getAnimationDuration", __func__},
                      +[](SkeletonAnimation* self, std::string name) {
                          const spAnimation* animation = self->findAnimation(name);
                          return animation ? static_cast<double>(animation->duration) : -1.0;
                      });
}

// One candidate per count (3, 4 or 5); the missing trailing arguments are false and "None". The
// scale is a number narrowed as luaval_to_float narrows it (past the float range: an infinity).
template <class Result, Result* (*Load)(const std::string&, const std::string&, float, bool, const std::string&)>
int callCacheLoad(lua_State* L, const Method& method)
{
    return callStaticOverloads(
        L, method, kStaticArity, 3,
        +[](std::string skeleton, std::string atlas, float scale) {
            return Load(skeleton, atlas, scale, false, "None");
        },
        +[](std::string skeleton, std::string atlas, float scale, bool isBinary) {
            return Load(skeleton, atlas, scale, isBinary, "None");
        },
        +[](std::string skeleton, std::string atlas, float scale, bool isBinary, std::string type) {
            return Load(skeleton, atlas, scale, isBinary, type);
        });
}

int lua_cocos2dx_spine_SkeletonAnimation_createFromCache(lua_State* L)
{
    return callCacheLoad<SkeletonAnimation, &SkeletonAnimation::createFromCache>(
        L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:createFromCache", __func__});
}

int lua_cocos2dx_spine_SkeletonAnimation_addSkDataToCache(lua_State* L)
{
    return callCacheLoad<spSkeletonData, &SkeletonAnimation::addSkDataToCache>(
        L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:addSkDataToCache", __func__});
}

int lua_cocos2dx_spine_SkeletonAnimation_isExistCache(lua_State* L)
{
    return callStatic(L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:isExistCache", __func__},
                      &SkeletonAnimation::isExistCache);
}

int lua_cocos2dx_spine_SkeletonAnimation_removeSkDataWithKey(lua_State* L)
{
    return callStatic(L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:removeSkDataWithKey", __func__},
                      &SkeletonAnimation::removeSkDataWithKey);
}

// Its class-table failure names the method alone.
int lua_cocos2dx_spine_SkeletonAnimation_removeSKDataWithType(lua_State* L)
{
    checkClassTable(L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:removeSKDataWithType", "removeSKDataWithType"});
    return callStatic(L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:removeSKDataWithType", __func__},
                      &SkeletonAnimation::removeSKDataWithType);
}

int lua_cocos2dx_spine_SkeletonAnimation_removeAllSkData(lua_State* L)
{
    checkClassTable(L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:removeAllSkData", __func__});
    SkeletonAnimation::removeAllSkData();
    return 0;
}

int lua_cocos2dx_spine_SkeletonAnimation_createWithFile(lua_State* L)
{
    return callCreateWithFile<SkeletonAnimation>(
        L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:createWithFile", __func__});
}

int lua_cocos2dx_spine_SkeletonAnimation_create(lua_State* L)
{
    return callStatic(L, {"sp.SkeletonAnimation", "sp.SkeletonAnimation:create", __func__},
                      &SkeletonAnimation::create);
}

int lua_register_cocos2dx_spine_SkeletonRenderer(lua_State* L)
{
    return registerClass<SkeletonRenderer>(L, {"SkeletonRenderer", "sp.SkeletonRenderer", "cc.Node"}, {
        {"createWithFile", lua_cocos2dx_spine_SkeletonRenderer_createWithFile},
        {"create", lua_cocos2dx_spine_SkeletonRenderer_create},
        {"preloadSpineCfg", lua_cocos2dx_spine_SkeletonRenderer_preloadSpineCfg},
        {"clearSpineCache", lua_cocos2dx_spine_SkeletonRenderer_clearSpineCache},
    });
}

int lua_register_cocos2dx_spine_SkeletonAnimation(lua_State* L)
{
    return registerClass<SkeletonAnimation>(L, {"SkeletonAnimation", "sp.SkeletonAnimation", "sp.SkeletonRenderer"}, {
        {"findAnimation", lua_cocos2dx_spine_SkeletonAnimation_findAnimation},
        {"getAnimationDuration", lua_cocos2dx_spine_SkeletonAnimation_getAnimationDuration},
        {"createFromCache", lua_cocos2dx_spine_SkeletonAnimation_createFromCache},
        {"addSkDataToCache", lua_cocos2dx_spine_SkeletonAnimation_addSkDataToCache},
        {"isExistCache", lua_cocos2dx_spine_SkeletonAnimation_isExistCache},
        {"removeSkDataWithKey", lua_cocos2dx_spine_SkeletonAnimation_removeSkDataWithKey},
        {"removeSKDataWithType", lua_cocos2dx_spine_SkeletonAnimation_removeSKDataWithType},
        {"removeAllSkData", lua_cocos2dx_spine_SkeletonAnimation_removeAllSkData},
        {"createWithFile", lua_cocos2dx_spine_SkeletonAnimation_createWithFile},
        {"create", lua_cocos2dx_spine_SkeletonAnimation_create},
    });
}

// The opaque types: a metatable each (so values can be pushed, compared and tested for nil),
// no class table and no methods.
int lua_register_cocos2dx_spine_opaque(lua_State* L)
{
    tolua_usertype(L, LuaTypeName<spSkeletonData>::value);
    tolua_usertype(L, LuaTypeName<spAnimation>::value);
    return 1;
}

}  // namespace

int register_all_cocos2dx_spine(lua_State* L)
{
    return registerModule(L, "sp", {
        lua_register_cocos2dx_spine_opaque,
        lua_register_cocos2dx_spine_SkeletonRenderer,
        lua_register_cocos2dx_spine_SkeletonAnimation,
    });
}

int register_spine_module(lua_State* L)
{
    lua_getglobal(L, "_G");
    if (lua_istable(L, -1)) register_all_cocos2dx_spine(L);
    lua_pop(L, 1);
    return 1;
}
