#pragma once
// The scripts' way to the analytics SDK. Most calls pass straight on; the scripts fill one
// property set a value at a time, and the consuming calls hand it to the SDK and empty it.
// Main thread only: the property set has no lock.

#include <string>
#include <vector>

#include "ThinkingAnalyticsAPI.h"

class ThinkingAnalyticsUtil {
public:
    ThinkingAnalyticsUtil() = delete;

    static void calibrateTime(long long timestamp);
    static void calibrateTimeWithNtp(std::string ntpServer);
    static void clear();
    static void enableAutoTrack();
    static void enableTrackLog(bool enable);
    static void enableTracking(bool enabled);
    static std::string getDeviceId();
    static std::string getDistinctId();
    static std::string getPresetProperties();
    static void identify(std::string distinctId);
    static void initSdk(std::string appId, std::string serverUrl);
    static void initSdk(std::string appId, std::string serverUrl, int mode);
    static void login(std::string accountId);
    static void logout();
    static void optInTracking();
    static void optOutTracking();
    static void optOutTrackingAndDeleteUser();
    static void setBool(const char* name, bool value);
    static void setDateTime(const char* name, const char* value);
    static void setDynamicSuperProperties(std::string unused);
    static void setList(const char* name, const std::vector<std::string>& value);
    static void setNumber(const char* name, double value);
    static void setString(const char* name, const char* value);
    static void setSuperProperties(std::string unused);
    static void startTrackEvent();
    static void timeEvent(std::string eventName);
    static void track(std::string eventName);
    static void trackEvent(std::string eventName);
    static void trackFirstEvent(std::string eventName, std::string firstCheckId);
    static void trackFirstEvent(std::string eventName);
    static void trackUpdateEvent(std::string eventName, std::string eventId);
    static void trackWritableEvent(std::string eventName, std::string eventId);
    static void user_add();
    static void user_append();
    static void user_delete();
    static void user_set();
    static void user_setOnce();
    static void user_unset(std::string propertyName);

private:
    static thinkingdata::TDJSONObject s_properties;
};
