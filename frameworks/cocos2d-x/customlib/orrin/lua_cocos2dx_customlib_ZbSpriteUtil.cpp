/*
 * Binds ZbSpriteUtil's static functions to Lua as cc.ZbSpriteUtil. Each goes through callStatic
 * with the empty conversion text, and the registration at the end gives them their Lua names.
 */
#include "ZbSpriteUtil.h"
#include "lua_cocos2dx_customlib_auto.hpp"
#include "lua_cocos2dx_customlib_types.h"

using cocos2d::Ref;
using cocos2d::ZbSpriteUtil;
using namespace stonewake::binding;
using orrin_binding::kNoMethodText;

int lua_cocos2dx_customlib_ZbSpriteUtil_getImageColorOfPos(lua_State* tolua_S)
{
    return callStatic(tolua_S, {"cc.ZbSpriteUtil", "cc.ZbSpriteUtil:getImageColorOfPos", __func__, kNoMethodText},
                      &ZbSpriteUtil::getImageColorOfPos);
}

int lua_cocos2dx_customlib_ZbSpriteUtil_getPoint(lua_State* tolua_S)
{
    // Wrapped so that the long address leaves as a double; the plus makes the lambda a function
    // pointer.
    return callStatic(tolua_S, {"cc.ZbSpriteUtil", "cc.ZbSpriteUtil:getPoint", __func__, kNoMethodText},
                      +[](Ref* object) { return orrin_binding::addressNumber(ZbSpriteUtil::getPoint(object)); });
}

int lua_cocos2dx_customlib_ZbSpriteUtil_isSelected(lua_State* tolua_S)
{
    // A null sprite, or a point outside the frame, gives false.
    return callStatic(tolua_S, {"cc.ZbSpriteUtil", "cc.ZbSpriteUtil:isSelected", __func__, kNoMethodText},
                      &ZbSpriteUtil::isSelected);
}

int lua_register_cocos2dx_customlib_ZbSpriteUtil(lua_State* tolua_S)
{
    // The base name is empty: this class is registered without a parent, unlike the toolkit's
    // others.
    return registerClass<ZbSpriteUtil>(tolua_S, {"ZbSpriteUtil", "cc.ZbSpriteUtil", ""}, {
        {"getImageColorOfPos", lua_cocos2dx_customlib_ZbSpriteUtil_getImageColorOfPos},
        {"getPoint", lua_cocos2dx_customlib_ZbSpriteUtil_getPoint},
        {"isSelected", lua_cocos2dx_customlib_ZbSpriteUtil_isSelected},
    });
}
