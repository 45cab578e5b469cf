#include "ThinkingAnalyticsUtil.h"

#include <memory>

using thinkingdata::AnalyticsApi;

thinkingdata::TDJSONObject ThinkingAnalyticsUtil::s_properties;

namespace {

// The SDK instance the wrapper talks to: the default one.
const std::string kDefaultInstance;

int sdkMode(int mode) { return (mode == 1 || mode == 2) ? mode : 0; }

}  // namespace

void ThinkingAnalyticsUtil::calibrateTime(long long timestamp) { AnalyticsApi::calibrateTime(timestamp); }

void ThinkingAnalyticsUtil::calibrateTimeWithNtp(std::string ntpServer) { AnalyticsApi::calibrateTimeWithNtp(ntpServer); }

void ThinkingAnalyticsUtil::clear() { s_properties.clear(); }

void ThinkingAnalyticsUtil::enableAutoTrack() { AnalyticsApi::enableAutoTrack(kDefaultInstance); }

void ThinkingAnalyticsUtil::enableTrackLog(bool enable) { AnalyticsApi::enableTrackLog(enable); }

void ThinkingAnalyticsUtil::enableTracking(bool enabled) { AnalyticsApi::enableTracking(enabled, kDefaultInstance); }

std::string ThinkingAnalyticsUtil::getDeviceId() { return AnalyticsApi::getDeviceId(); }

std::string ThinkingAnalyticsUtil::getDistinctId() { return AnalyticsApi::getDistinctId(kDefaultInstance); }

std::string ThinkingAnalyticsUtil::getPresetProperties()
{
    thinkingdata::PresetProperties* preset = AnalyticsApi::getPresetProperties(kDefaultInstance);
    if (preset == nullptr) return "";
    // The preset object stays the SDK's; its event form is ours.
    std::unique_ptr<thinkingdata::TDJSONObject> eventForm(preset->toEventPresetProperties());
    return eventForm ? eventForm->toJson() : "";
}

void ThinkingAnalyticsUtil::identify(std::string distinctId) { AnalyticsApi::identify(distinctId, kDefaultInstance); }

void ThinkingAnalyticsUtil::initSdk(std::string appId, std::string serverUrl) { initSdk(appId, serverUrl, 0); }

void ThinkingAnalyticsUtil::initSdk(std::string appId, std::string serverUrl, int mode)
{
    thinkingdata::SdkConfig config(appId, serverUrl);
    config.setMode(sdkMode(mode));
    AnalyticsApi::init(config);
}

void ThinkingAnalyticsUtil::login(std::string accountId) { AnalyticsApi::login(accountId, kDefaultInstance); }

void ThinkingAnalyticsUtil::logout() { AnalyticsApi::logout(kDefaultInstance); }

void ThinkingAnalyticsUtil::optInTracking() { AnalyticsApi::optInTracking(kDefaultInstance); }

void ThinkingAnalyticsUtil::optOutTracking() { AnalyticsApi::optOutTracking(kDefaultInstance); }

void ThinkingAnalyticsUtil::optOutTrackingAndDeleteUser() { AnalyticsApi::optOutTrackingAndDeleteUser(kDefaultInstance); }

void ThinkingAnalyticsUtil::setBool(const char* name, bool value) { s_properties.setBool(name, value); }

void ThinkingAnalyticsUtil::setDateTime(const char* name, const char* value) { s_properties.setDateTime(name, value); }

void ThinkingAnalyticsUtil::setDynamicSuperProperties(std::string) { s_properties.clear(); }

void ThinkingAnalyticsUtil::setList(const char* name, const std::vector<std::string>& value)
{
    s_properties.setList(name, value);
}

void ThinkingAnalyticsUtil::setNumber(const char* name, double value) { s_properties.setNumber(name, value); }

void ThinkingAnalyticsUtil::setString(const char* name, const char* value) { s_properties.setString(name, value); }

void ThinkingAnalyticsUtil::setSuperProperties(std::string)
{
    AnalyticsApi::setSuperProperties(s_properties, kDefaultInstance);
    s_properties.clear();
}

void ThinkingAnalyticsUtil::startTrackEvent() { s_properties.clear(); }

void ThinkingAnalyticsUtil::timeEvent(std::string eventName) { AnalyticsApi::timeEvent(eventName, kDefaultInstance); }

void ThinkingAnalyticsUtil::track(std::string eventName) { AnalyticsApi::track(eventName, kDefaultInstance); }

void ThinkingAnalyticsUtil::trackEvent(std::string eventName)
{
    AnalyticsApi::track(eventName, s_properties, kDefaultInstance);
    s_properties.clear();
}

// The SDK takes over each event object it is given.
void ThinkingAnalyticsUtil::trackFirstEvent(std::string eventName, std::string firstCheckId)
{
    auto* event = new thinkingdata::FirstEvent(eventName, s_properties);
    event->setFirstCheckId(firstCheckId);
    AnalyticsApi::track(event, kDefaultInstance);
    s_properties.clear();
}

void ThinkingAnalyticsUtil::trackFirstEvent(std::string eventName)
{
    AnalyticsApi::track(new thinkingdata::FirstEvent(eventName, s_properties), kDefaultInstance);
    s_properties.clear();
}

void ThinkingAnalyticsUtil::trackUpdateEvent(std::string eventName, std::string eventId)
{
    AnalyticsApi::track(new thinkingdata::UpdatableEvent(eventName, s_properties, eventId), kDefaultInstance);
    s_properties.clear();
}

void ThinkingAnalyticsUtil::trackWritableEvent(std::string eventName, std::string eventId)
{
    AnalyticsApi::track(new thinkingdata::OverwritableEvent(eventName, s_properties, eventId), kDefaultInstance);
    s_properties.clear();
}

void ThinkingAnalyticsUtil::user_add()
{
    AnalyticsApi::user_add(s_properties, kDefaultInstance);
    s_properties.clear();
}

void ThinkingAnalyticsUtil::user_append()
{
    AnalyticsApi::user_append(s_properties, kDefaultInstance);
    s_properties.clear();
}

void ThinkingAnalyticsUtil::user_delete() { AnalyticsApi::user_delete(kDefaultInstance); }

void ThinkingAnalyticsUtil::user_set()
{
    AnalyticsApi::user_set(s_properties, kDefaultInstance);
    s_properties.clear();
}

void ThinkingAnalyticsUtil::user_setOnce()
{
    AnalyticsApi::user_setOnce(s_properties, kDefaultInstance);
    s_properties.clear();
}

void ThinkingAnalyticsUtil::user_unset(std::string propertyName)
{
    AnalyticsApi::user_unset(propertyName, kDefaultInstance);
}
