/*
 * Binds ZBMapLoader to Lua as cc.ZBMapLoader. Each function passes a ZBMapLoader function,
 * together with the names used for the call, to callMethod, or to callStatic for create, and
 * returns what that gives. The registration at the end pairs the Lua names with these functions,
 * so a new method needs both a function and an entry there.
 */
#include "ZBMapLoader.h"
#include "binding/LuaBinding.h"
#include "lua_cocos2dx_customlib_auto.hpp"

using cocos2d::ZBMapLoader;
using stonewake::binding::callMethod;
using stonewake::binding::callStatic;

// The same type name appears in the registration and in each call below; keep them equal.
SW_BINDING_LUA_TYPE(cocos2d::ZBMapLoader, "cc.ZBMapLoader");

// Where asserts are compiled out, a position outside the layer gives the script 0, just as an
// empty cell does.
int lua_cocos2dx_customlib_ZBMapLoader_getGIDAt(lua_State* tolua_S)
{
    return callMethod(tolua_S, {"cc.ZBMapLoader", "cc.ZBMapLoader:getGIDAt", __func__}, &ZBMapLoader::getGIDAt);
}

int lua_cocos2dx_customlib_ZBMapLoader_getTileSize(lua_State* tolua_S)
{
    return callMethod(tolua_S, {"cc.ZBMapLoader", "cc.ZBMapLoader:getTileSize", __func__}, &ZBMapLoader::getTileSize);
}

int lua_cocos2dx_customlib_ZBMapLoader_getMapSize(lua_State* tolua_S)
{
    return callMethod(tolua_S, {"cc.ZBMapLoader", "cc.ZBMapLoader:getMapSize", __func__}, &ZBMapLoader::getMapSize);
}

int lua_cocos2dx_customlib_ZBMapLoader_getProperties(lua_State* tolua_S)
{
    return callMethod(tolua_S, {"cc.ZBMapLoader", "cc.ZBMapLoader:getProperties", __func__},
                      &ZBMapLoader::getProperties);
}

// The lookup takes the number as it is: a flipped tile's value from getGIDAt finds its properties
// only after the flip bits are cleared. An unknown gid gives an empty value.
int lua_cocos2dx_customlib_ZBMapLoader_getPropertiesForGID(lua_State* tolua_S)
{
    return callMethod(tolua_S, {"cc.ZBMapLoader", "cc.ZBMapLoader:getPropertiesForGID", __func__},
                      &ZBMapLoader::getPropertiesForGID);
}

int lua_cocos2dx_customlib_ZBMapLoader_getMapOrientation(lua_State* tolua_S)
{
    return callMethod(tolua_S, {"cc.ZBMapLoader", "cc.ZBMapLoader:getMapOrientation", __func__},
                      &ZBMapLoader::getMapOrientation);
}

// The loader comes autoreleased, so a script that keeps it beyond the current frame has to retain
// it.
int lua_cocos2dx_customlib_ZBMapLoader_create(lua_State* tolua_S)
{
    return callStatic(tolua_S, {"cc.ZBMapLoader", "cc.ZBMapLoader:create", __func__}, &ZBMapLoader::create);
}

int lua_register_cocos2dx_customlib_ZBMapLoader(lua_State* tolua_S)
{
    return stonewake::binding::registerClass<ZBMapLoader>(tolua_S, {"ZBMapLoader", "cc.ZBMapLoader", "cc.Ref"}, {
        {"getGIDAt", lua_cocos2dx_customlib_ZBMapLoader_getGIDAt},
        {"getTileSize", lua_cocos2dx_customlib_ZBMapLoader_getTileSize},
        {"getMapSize", lua_cocos2dx_customlib_ZBMapLoader_getMapSize},
        {"getProperties", lua_cocos2dx_customlib_ZBMapLoader_getProperties},
        {"getPropertiesForGID", lua_cocos2dx_customlib_ZBMapLoader_getPropertiesForGID},
        {"getMapOrientation", lua_cocos2dx_customlib_ZBMapLoader_getMapOrientation},
        {"create", lua_cocos2dx_customlib_ZBMapLoader_create},
    });
}
