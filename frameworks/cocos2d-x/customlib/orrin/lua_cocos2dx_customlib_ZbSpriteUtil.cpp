#include "ZbSpriteUtil.h"
#include "lua_cocos2dx_customlib_auto.hpp"
#include "lua_cocos2dx_customlib_types.h"

using cocos2d::Image;
using cocos2d::Ref;
using cocos2d::Sprite;
using cocos2d::Vec2;
using cocos2d::ZbSpriteUtil;
using namespace stonewake::binding;
using orrin_binding::kNoMethodText;

int lua_cocos2dx_customlib_ZbSpriteUtil_getImageColorOfPos(lua_State* tolua_S)
{
    const Method method{"cc.ZbSpriteUtil", "cc.ZbSpriteUtil:getImageColorOfPos", __func__};
    checkClassTable(tolua_S, method);
    checkArgumentCount(tolua_S, kStaticArity, method, 2);
    Arguments arguments(tolua_S, method);
    Image* image = arguments.take<Image*>(2, kNoMethodText);
    const Vec2 point = arguments.take<Vec2>(3, kNoMethodText);
    arguments.check();
    return pushResult(tolua_S, ZbSpriteUtil::getImageColorOfPos(image, point));
}

// The full address, exact as a Lua number (addresses stay below 2^53).
int lua_cocos2dx_customlib_ZbSpriteUtil_getPoint(lua_State* tolua_S)
{
    const Method method{"cc.ZbSpriteUtil", "cc.ZbSpriteUtil:getPoint", __func__};
    checkClassTable(tolua_S, method);
    checkArgumentCount(tolua_S, kStaticArity, method, 1);
    Arguments arguments(tolua_S, method);
    Ref* object = arguments.take<Ref*>(2, kNoMethodText);
    arguments.check();
    return pushResult(tolua_S, static_cast<double>(ZbSpriteUtil::getPoint(object)));
}

int lua_cocos2dx_customlib_ZbSpriteUtil_isSelected(lua_State* tolua_S)
{
    const Method method{"cc.ZbSpriteUtil", "cc.ZbSpriteUtil:isSelected", __func__};
    checkClassTable(tolua_S, method);
    checkArgumentCount(tolua_S, kStaticArity, method, 2);
    Arguments arguments(tolua_S, method);
    Sprite* sprite = arguments.take<Sprite*>(2, kNoMethodText);
    const Vec2 point = arguments.take<Vec2>(3, kNoMethodText);
    arguments.check();
    return pushResult(tolua_S, ZbSpriteUtil::isSelected(sprite, point));
}

int lua_register_cocos2dx_customlib_ZbSpriteUtil(lua_State* tolua_S)
{
    return registerClass<ZbSpriteUtil>(tolua_S, {"ZbSpriteUtil", "cc.ZbSpriteUtil", ""}, {
        {"getImageColorOfPos", lua_cocos2dx_customlib_ZbSpriteUtil_getImageColorOfPos},
        {"getPoint", lua_cocos2dx_customlib_ZbSpriteUtil_getPoint},
        {"isSelected", lua_cocos2dx_customlib_ZbSpriteUtil_isSelected},
    });
}
