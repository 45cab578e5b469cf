#include "lua_LuaCppBridge_auto.hpp"

#include "ISdkChannel.h"
#include "LuaCppBridge.h"
#include "SdkHelper.h"
#include "binding/LuaBinding.h"
#include "cocos2d.h"

using namespace stonewake::binding;

// Channels and the helper are no engine objects: pushed as plain user values, never collected.
SW_BINDING_LUA_TYPE(SdkHelper, "SdkHelper");
SW_BINDING_LUA_TYPE(ISdkChannel, "ISdkChannel");
SW_BINDING_LUA_TYPE(cocos2d::CallFunc, "cc.CallFunc");

// ---- cc.SdkHelper -----------------------------------------------------------------------------

int lua_LuaCppBridge_SdkHelper_initVersionChannelId(lua_State* L)
{
    return callMethod(L, {"SdkHelper", "SdkHelper:initVersionChannelId", __func__}, &SdkHelper::initVersionChannelId);
}

int lua_LuaCppBridge_SdkHelper_getSdkChannel(lua_State* L)
{
    return callMethod(L, {"SdkHelper", "SdkHelper:getSdkChannel", __func__}, &SdkHelper::getSdkChannel);
}

int lua_LuaCppBridge_SdkHelper_getWinSdkChannelId(lua_State* L)
{
    return callMethod(L, {"SdkHelper", "SdkHelper:getWinSdkChannelId", __func__}, &SdkHelper::getWinSdkChannelId);
}

int lua_LuaCppBridge_SdkHelper_buildSdk(lua_State* L)
{
    return callMethod(L, {"SdkHelper", "SdkHelper:buildSdk", __func__}, &SdkHelper::buildSdk);
}

int lua_LuaCppBridge_SdkHelper_testRTTR(lua_State* L)
{
    return callStatic(L, {"SdkHelper", "SdkHelper:testRTTR", __func__}, &SdkHelper::testRTTR);
}

int lua_LuaCppBridge_SdkHelper_getInstance(lua_State* L)
{
    return callStatic(L, {"SdkHelper", "SdkHelper:getInstance", __func__}, &SdkHelper::getInstance);
}

int lua_register_LuaCppBridge_SdkHelper(lua_State* L)
{
    return registerClass<SdkHelper>(L, {"SdkHelper", "SdkHelper", ""},
                                    {
                                        {"initVersionChannelId", lua_LuaCppBridge_SdkHelper_initVersionChannelId},
                                        {"getSdkChannel", lua_LuaCppBridge_SdkHelper_getSdkChannel},
                                        {"getWinSdkChannelId", lua_LuaCppBridge_SdkHelper_getWinSdkChannelId},
                                        {"buildSdk", lua_LuaCppBridge_SdkHelper_buildSdk},
                                        {"testRTTR", lua_LuaCppBridge_SdkHelper_testRTTR},
                                        {"getInstance", lua_LuaCppBridge_SdkHelper_getInstance},
                                    });
}

// ---- cc.LuaCppBridge --------------------------------------------------------------------------

int lua_LuaCppBridge_LuaCppBridge_callStaticMethod(lua_State* L)
{
    return callStatic(L, {"LuaCppBridge", "LuaCppBridge:callStaticMethod", __func__}, &LuaCppBridge::callStaticMethod);
}

int lua_LuaCppBridge_LuaCppBridge_getSdkHelper(lua_State* L)
{
    return callStatic(L, {"LuaCppBridge", "LuaCppBridge:getSdkHelper", __func__}, &LuaCppBridge::getSdkHelper);
}

int lua_register_LuaCppBridge_LuaCppBridge(lua_State* L)
{
    return registerClass<LuaCppBridge>(L, {"LuaCppBridge", "LuaCppBridge", ""},
                                       {
                                           {"callStaticMethod", lua_LuaCppBridge_LuaCppBridge_callStaticMethod},
                                           {"getSdkHelper", lua_LuaCppBridge_LuaCppBridge_getSdkHelper},
                                       });
}

// ---- cc.ISdkChannel ---------------------------------------------------------------------------
// The callbacks are cc.CallFunc or nil; the channel runs a callback before the call returns.

int lua_LuaCppBridge_ISdkChannel_quit(lua_State* L)
{
    return callMethod(L, {"ISdkChannel", "ISdkChannel:quit", __func__}, &ISdkChannel::quit);
}

int lua_LuaCppBridge_ISdkChannel_pay(lua_State* L)
{
    return callMethod(L, {"ISdkChannel", "ISdkChannel:pay", __func__}, &ISdkChannel::pay);
}

int lua_LuaCppBridge_ISdkChannel_getSDKInstanceParams(lua_State* L)
{
    return callMethod(L, {"ISdkChannel", "ISdkChannel:getSDKInstanceParams", __func__}, &ISdkChannel::getSDKInstanceParams);
}

int lua_LuaCppBridge_ISdkChannel_getInitResult(lua_State* L)
{
    return callMethod(L, {"ISdkChannel", "ISdkChannel:getInitResult", __func__}, &ISdkChannel::getInitResult);
}

int lua_LuaCppBridge_ISdkChannel_init(lua_State* L)
{
    return callMethod(L, {"ISdkChannel", "ISdkChannel:init", __func__}, &ISdkChannel::init);
}

int lua_LuaCppBridge_ISdkChannel_logout(lua_State* L)
{
    return callMethod(L, {"ISdkChannel", "ISdkChannel:logout", __func__}, &ISdkChannel::logout);
}

int lua_LuaCppBridge_ISdkChannel_login(lua_State* L)
{
    return callMethod(L, {"ISdkChannel", "ISdkChannel:login", __func__}, &ISdkChannel::login);
}

int lua_LuaCppBridge_ISdkChannel_isInitSdk(lua_State* L)
{
    return callMethod(L, {"ISdkChannel", "ISdkChannel:isInitSdk", __func__}, &ISdkChannel::isInitSdk);
}

int lua_register_LuaCppBridge_ISdkChannel(lua_State* L)
{
    return registerClass<ISdkChannel>(L, {"ISdkChannel", "ISdkChannel", ""},
                                      {
                                          {"quit", lua_LuaCppBridge_ISdkChannel_quit},
                                          {"pay", lua_LuaCppBridge_ISdkChannel_pay},
                                          {"getSDKInstanceParams", lua_LuaCppBridge_ISdkChannel_getSDKInstanceParams},
                                          {"getInitResult", lua_LuaCppBridge_ISdkChannel_getInitResult},
                                          {"init", lua_LuaCppBridge_ISdkChannel_init},
                                          {"logout", lua_LuaCppBridge_ISdkChannel_logout},
                                          {"login", lua_LuaCppBridge_ISdkChannel_login},
                                          {"isInitSdk", lua_LuaCppBridge_ISdkChannel_isInitSdk},
                                      });
}

int register_all_LuaCppBridge(lua_State* L)
{
    return registerModule(L, "cc",
                          {lua_register_LuaCppBridge_SdkHelper, lua_register_LuaCppBridge_LuaCppBridge,
                           lua_register_LuaCppBridge_ISdkChannel});
}
