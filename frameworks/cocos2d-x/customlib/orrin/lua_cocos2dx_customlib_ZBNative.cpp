/*
 * Binds ZBNative's static helpers to Lua as cc.ZBNative; both go through callStatic, so no
 * instance is involved.
 */
#include "ZBNative.h"
#include "lua_cocos2dx_customlib_auto.hpp"
#include "lua_cocos2dx_customlib_types.h"

using cocos2d::Ref;
using cocos2d::ZBNative;
using namespace stonewake::binding;
using orrin_binding::kNoMethodText;

int lua_cocos2dx_customlib_ZBNative_ref2long(lua_State* tolua_S)
{
    // The unary plus turns the lambda into a plain function pointer, like the one readPixel
    // passes. The wrapper makes the address a double, the type of a Lua number.
    return callStatic(tolua_S, {"cc.ZBNative", "cc.ZBNative:ref2long", __func__, kNoMethodText},
                      +[](Ref* object) { return orrin_binding::addressNumber(ZBNative::ref2long(object)); });
}

int lua_cocos2dx_customlib_ZBNative_readPixel(lua_State* tolua_S)
{
    return callStatic(tolua_S, {"cc.ZBNative", "cc.ZBNative:readPixel", __func__}, &ZBNative::readPixel);
}

int lua_register_cocos2dx_customlib_ZBNative(lua_State* tolua_S)
{
    return registerClass<ZBNative>(tolua_S, {"ZBNative", "cc.ZBNative", "cc.Ref"}, {
        {"ref2long", lua_cocos2dx_customlib_ZBNative_ref2long},
        {"readPixel", lua_cocos2dx_customlib_ZBNative_readPixel},
    });
}
