#include "lua_AppHepler_auto.hpp"

#include "AppHepler.h"
#include "binding/LuaBinding.h"

using stonewake::binding::callStatic;

int lua_AppHepler_AppHepler_getMacAddress(lua_State* tolua_S)
{
    return callStatic(tolua_S, {"AppHepler", "AppHepler:getMacAddress", __func__}, &AppHepler::getMacAddress);
}

int lua_AppHepler_AppHepler_base_decode(lua_State* tolua_S)
{
    return callStatic(tolua_S, {"AppHepler", "AppHepler:base_decode", __func__}, &AppHepler::base_decode);
}

int lua_AppHepler_AppHepler_base_encode(lua_State* tolua_S)
{
    return callStatic(tolua_S, {"AppHepler", "AppHepler:base_encode", __func__}, &AppHepler::base_encode);
}

int lua_AppHepler_AppHepler_getDeviceIPAddress(lua_State* tolua_S)
{
    return callStatic(tolua_S, {"AppHepler", "AppHepler:getDeviceIPAddress", __func__},
                      &AppHepler::getDeviceIPAddress);
}

int lua_AppHepler_AppHepler_topSimulatorWin(lua_State* tolua_S)
{
    return callStatic(tolua_S, {"AppHepler", "AppHepler:topSimulatorWin", __func__}, &AppHepler::topSimulatorWin);
}

int lua_AppHepler_AppHepler_showSimulatorWin(lua_State* tolua_S)
{
    return callStatic(tolua_S, {"AppHepler", "AppHepler:showSimulatorWin", __func__}, &AppHepler::showSimulatorWin);
}

int lua_register_AppHepler_AppHepler(lua_State* tolua_S)
{
    return stonewake::binding::registerClass<AppHepler>(tolua_S, {"AppHepler", "AppHepler", ""}, {
        {"getMacAddress", lua_AppHepler_AppHepler_getMacAddress},
        {"base_decode", lua_AppHepler_AppHepler_base_decode},
        {"base_encode", lua_AppHepler_AppHepler_base_encode},
        {"getDeviceIPAddress", lua_AppHepler_AppHepler_getDeviceIPAddress},
        {"topSimulatorWin", lua_AppHepler_AppHepler_topSimulatorWin},
        {"showSimulatorWin", lua_AppHepler_AppHepler_showSimulatorWin},
    });
}

int register_all_AppHepler(lua_State* tolua_S)
{
    return stonewake::binding::registerModule(tolua_S, "cc", {lua_register_AppHepler_AppHepler});
}
