#include "ZBSpriteTiled.h"
#include "lua_cocos2dx_customlib_auto.hpp"
#include "lua_cocos2dx_customlib_types.h"

using cocos2d::SpriteFrame;
using cocos2d::ZBSpriteTiled;
using namespace stonewake::binding;

SW_BINDING_LUA_TYPE(cocos2d::ZBSpriteTiled, "cc.ZBSpriteTiled");

int lua_cocos2dx_customlib_ZBSpriteTiled_createWithSpriteFrame(lua_State* tolua_S)
{
    const Method method{"cc.ZBSpriteTiled", "cc.ZBSpriteTiled:createWithSpriteFrame", __func__};
    checkClassTable(tolua_S, method);
    checkArgumentCount(tolua_S, kStaticArity, method, 1);
    Arguments arguments(tolua_S, method);
    SpriteFrame* frame = arguments.take<SpriteFrame*>(2, orrin_binding::kNoMethodText);
    arguments.check();
    return pushResult(tolua_S, ZBSpriteTiled::createWithSpriteFrame(frame));
}

int lua_register_cocos2dx_customlib_ZBSpriteTiled(lua_State* tolua_S)
{
    return registerClass<ZBSpriteTiled>(tolua_S, {"ZBSpriteTiled", "cc.ZBSpriteTiled", "cc.Sprite"}, {
        {"createWithSpriteFrame", lua_cocos2dx_customlib_ZBSpriteTiled_createWithSpriteFrame},
    });
}
