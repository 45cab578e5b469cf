/*
 * Binds ZBSpriteTiled to Lua as cc.ZBSpriteTiled, adding only its factory to what cc.Sprite
 * offers.
 */
#include "ZBSpriteTiled.h"
#include "lua_cocos2dx_customlib_auto.hpp"
#include "lua_cocos2dx_customlib_types.h"

using cocos2d::ZBSpriteTiled;
using namespace stonewake::binding;
using orrin_binding::kNoMethodText;

// Has to equal the type name given to registerClass below.
SW_BINDING_LUA_TYPE(cocos2d::ZBSpriteTiled, "cc.ZBSpriteTiled");

int lua_cocos2dx_customlib_ZBSpriteTiled_createWithSpriteFrame(lua_State* tolua_S)
{
    // The factory gives null for a null frame or a failed init.
    return callStatic(tolua_S,
                      {"cc.ZBSpriteTiled", "cc.ZBSpriteTiled:createWithSpriteFrame", __func__, kNoMethodText},
                      &ZBSpriteTiled::createWithSpriteFrame);
}

int lua_register_cocos2dx_customlib_ZBSpriteTiled(lua_State* tolua_S)
{
    return registerClass<ZBSpriteTiled>(tolua_S, {"ZBSpriteTiled", "cc.ZBSpriteTiled", "cc.Sprite"}, {
        {"createWithSpriteFrame", lua_cocos2dx_customlib_ZBSpriteTiled_createWithSpriteFrame},
    });
}
