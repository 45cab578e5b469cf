#include "lua_ThinkingAnalyticsUtil_auto.hpp"

#include <string>

#include "ThinkingAnalyticsUtil.h"
#include "binding/LuaBinding.h"

using namespace stonewake::binding;

// cc.ThinkingAnalyticsUtil: static methods only, called on the class table.

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_unset(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:user_unset", __func__}, &ThinkingAnalyticsUtil::user_unset);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_timeEvent(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:timeEvent", __func__}, &ThinkingAnalyticsUtil::timeEvent);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setDateTime(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:setDateTime", __func__}, &ThinkingAnalyticsUtil::setDateTime);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_getPresetProperties(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:getPresetProperties", __func__}, &ThinkingAnalyticsUtil::getPresetProperties);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_trackEvent(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:trackEvent", __func__}, &ThinkingAnalyticsUtil::trackEvent);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_enableTrackLog(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:enableTrackLog", __func__}, &ThinkingAnalyticsUtil::enableTrackLog);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_startTrackEvent(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:startTrackEvent", __func__}, &ThinkingAnalyticsUtil::startTrackEvent);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_trackFirstEvent(lua_State* L)
{
    return callStaticOverloads(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:trackFirstEvent", __func__},
                               kBareArity, 1,
                               static_cast<void (*)(std::string, std::string)>(&ThinkingAnalyticsUtil::trackFirstEvent),
                               static_cast<void (*)(std::string)>(&ThinkingAnalyticsUtil::trackFirstEvent));
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setBool(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:setBool", __func__}, &ThinkingAnalyticsUtil::setBool);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_calibrateTime(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:calibrateTime", __func__}, &ThinkingAnalyticsUtil::calibrateTime);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_optOutTrackingAndDeleteUser(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:optOutTrackingAndDeleteUser", __func__}, &ThinkingAnalyticsUtil::optOutTrackingAndDeleteUser);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setString(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:setString", __func__}, &ThinkingAnalyticsUtil::setString);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_getDeviceId(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:getDeviceId", __func__}, &ThinkingAnalyticsUtil::getDeviceId);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_delete(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:user_delete", __func__}, &ThinkingAnalyticsUtil::user_delete);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setDynamicSuperProperties(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:setDynamicSuperProperties", __func__}, &ThinkingAnalyticsUtil::setDynamicSuperProperties);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_enableTracking(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:enableTracking", __func__}, &ThinkingAnalyticsUtil::enableTracking);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_calibrateTimeWithNtp(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:calibrateTimeWithNtp", __func__}, &ThinkingAnalyticsUtil::calibrateTimeWithNtp);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_enableAutoTrack(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:enableAutoTrack", __func__}, &ThinkingAnalyticsUtil::enableAutoTrack);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setSuperProperties(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:setSuperProperties", __func__}, &ThinkingAnalyticsUtil::setSuperProperties);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_trackUpdateEvent(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:trackUpdateEvent", __func__}, &ThinkingAnalyticsUtil::trackUpdateEvent);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_track(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:track", __func__}, &ThinkingAnalyticsUtil::track);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_initSdk(lua_State* L)
{
    // The three-argument form first; a wrong type shows as a wrong count.
    return callStaticOverloads(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:initSdk", __func__}, kBareArity, 2,
                               static_cast<void (*)(std::string, std::string, int)>(&ThinkingAnalyticsUtil::initSdk),
                               static_cast<void (*)(std::string, std::string)>(&ThinkingAnalyticsUtil::initSdk));
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_add(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:user_add", __func__}, &ThinkingAnalyticsUtil::user_add);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setList(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:setList", __func__}, &ThinkingAnalyticsUtil::setList);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_logout(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:logout", __func__}, &ThinkingAnalyticsUtil::logout);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_trackWritableEvent(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:trackWritableEvent", __func__}, &ThinkingAnalyticsUtil::trackWritableEvent);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_setOnce(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:user_setOnce", __func__}, &ThinkingAnalyticsUtil::user_setOnce);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_optOutTracking(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:optOutTracking", __func__}, &ThinkingAnalyticsUtil::optOutTracking);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setNumber(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:setNumber", __func__}, &ThinkingAnalyticsUtil::setNumber);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_getDistinctId(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:getDistinctId", __func__}, &ThinkingAnalyticsUtil::getDistinctId);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_clear(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:clear", __func__}, &ThinkingAnalyticsUtil::clear);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_optInTracking(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:optInTracking", __func__}, &ThinkingAnalyticsUtil::optInTracking);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_append(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:user_append", __func__}, &ThinkingAnalyticsUtil::user_append);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_identify(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:identify", __func__}, &ThinkingAnalyticsUtil::identify);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_login(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:login", __func__}, &ThinkingAnalyticsUtil::login);
}

int lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_set(lua_State* L)
{
    return callStatic(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil:user_set", __func__}, &ThinkingAnalyticsUtil::user_set);
}

int lua_register_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil(lua_State* L)
{
    return registerClass<ThinkingAnalyticsUtil>(L, {"ThinkingAnalyticsUtil", "ThinkingAnalyticsUtil", ""},
                                                {
                                                    {"user_unset", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_unset},
                                                    {"timeEvent", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_timeEvent},
                                                    {"setDateTime", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setDateTime},
                                                    {"getPresetProperties", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_getPresetProperties},
                                                    {"trackEvent", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_trackEvent},
                                                    {"enableTrackLog", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_enableTrackLog},
                                                    {"startTrackEvent", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_startTrackEvent},
                                                    {"trackFirstEvent", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_trackFirstEvent},
                                                    {"setBool", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setBool},
                                                    {"calibrateTime", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_calibrateTime},
                                                    {"optOutTrackingAndDeleteUser", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_optOutTrackingAndDeleteUser},
                                                    {"setString", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setString},
                                                    {"getDeviceId", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_getDeviceId},
                                                    {"user_delete", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_delete},
                                                    {"setDynamicSuperProperties", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setDynamicSuperProperties},
                                                    {"enableTracking", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_enableTracking},
                                                    {"calibrateTimeWithNtp", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_calibrateTimeWithNtp},
                                                    {"enableAutoTrack", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_enableAutoTrack},
                                                    {"setSuperProperties", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setSuperProperties},
                                                    {"trackUpdateEvent", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_trackUpdateEvent},
                                                    {"track", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_track},
                                                    {"initSdk", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_initSdk},
                                                    {"user_add", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_add},
                                                    {"setList", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setList},
                                                    {"logout", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_logout},
                                                    {"trackWritableEvent", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_trackWritableEvent},
                                                    {"user_setOnce", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_setOnce},
                                                    {"optOutTracking", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_optOutTracking},
                                                    {"setNumber", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setNumber},
                                                    {"getDistinctId", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_getDistinctId},
                                                    {"clear", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_clear},
                                                    {"optInTracking", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_optInTracking},
                                                    {"user_append", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_append},
                                                    {"identify", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_identify},
                                                    {"login", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_login},
                                                    {"user_set", lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_user_set},
                                                });
}

int register_all_ThinkingAnalyticsUtil(lua_State* L)
{
    return registerModule(L, "cc", {lua_register_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil});
}
