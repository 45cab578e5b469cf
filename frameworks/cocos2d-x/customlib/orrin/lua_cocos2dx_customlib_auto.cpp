#include "lua_cocos2dx_customlib_auto.hpp"

#include "binding/LuaBinding.h"

// The toolkit's classes in their fixed order: ZBSpriteTiled, ZbSpriteUtil, ZBMapLoader, ZBNative.
int register_all_cocos2dx_customlib(lua_State* tolua_S)
{
    return stonewake::binding::registerModule(tolua_S, "cc", {
        lua_register_cocos2dx_customlib_ZBSpriteTiled,
        lua_register_cocos2dx_customlib_ZbSpriteUtil,
        lua_register_cocos2dx_customlib_ZBMapLoader,
        lua_register_cocos2dx_customlib_ZBNative,
    });
}
