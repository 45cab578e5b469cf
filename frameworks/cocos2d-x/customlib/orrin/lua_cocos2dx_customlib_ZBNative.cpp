#include "ZBNative.h"
#include "lua_cocos2dx_customlib_auto.hpp"
#include "lua_cocos2dx_customlib_types.h"

using cocos2d::Ref;
using cocos2d::ZBNative;
using namespace stonewake::binding;

// The full address, exact as a Lua number (addresses stay below 2^53).
int lua_cocos2dx_customlib_ZBNative_ref2long(lua_State* tolua_S)
{
    const Method method{"cc.ZBNative", "cc.ZBNative:ref2long", __func__};
    checkClassTable(tolua_S, method);
    checkArgumentCount(tolua_S, kStaticArity, method, 1);
    Arguments arguments(tolua_S, method);
    Ref* object = arguments.take<Ref*>(2, orrin_binding::kNoMethodText);
    arguments.check();
    return pushResult(tolua_S, static_cast<double>(ZBNative::ref2long(object)));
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
