#include <cstdio>
#include <memory>
#include <mutex>

#include "ThinkingAnalyticsAPI.h"
#include "ThinkingAnalyticsTestSeams.h"

namespace thinkingdata {

namespace {

const char kNotice[] = "ThinkingAnalytics SDK does not support this platform \n";
// The SDK's own text for init lacks the last letter.
const char kInitNotice[] = "ThinkingAnalytics SDK does not support this platfor \n";

std::mutex& recordMutex()
{
    static std::mutex m;
    return m;
}

int recorders = 0;  // guarded by recordMutex

std::vector<seams::ApiCall>& records()
{
    static std::vector<seams::ApiCall> r;
    return r;
}

void notice(const char* text = kNotice)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void record(std::string operation, std::vector<std::string> arguments, const TDJSONObject* properties = nullptr)
{
    std::lock_guard<std::mutex> lock(recordMutex());
    if (recorders == 0) return;
    records().push_back({std::move(operation), std::move(arguments), properties ? properties->toJson() : ""});
}

// An unsupported operation: the notice, and what it received.
void unsupported(std::string operation, std::vector<std::string> arguments, const TDJSONObject* properties = nullptr)
{
    notice();
    record(std::move(operation), std::move(arguments), properties);
}

const char* flag(bool value) { return value ? "true" : "false"; }

}  // namespace

void AnalyticsApi::init(SdkConfig config)
{
    notice(kInitNotice);
    record("init", {config.getAppId(), config.getServerUrl(), std::to_string(config.getMode())});
}

void AnalyticsApi::calibrateTime(long long timestamp) { unsupported("calibrateTime", {std::to_string(timestamp)}); }

void AnalyticsApi::calibrateTimeWithNtp(const std::string& ntpServer)
{
    unsupported("calibrateTimeWithNtp", {ntpServer});
}

void AnalyticsApi::enableTrackLog(bool enable) { unsupported("enableTrackLog", {flag(enable)}); }

std::string AnalyticsApi::getDeviceId()
{
    unsupported("getDeviceId", {});
    return "";
}

void AnalyticsApi::enableAutoTrack(const std::string& appId) { unsupported("enableAutoTrack", {appId}); }

void AnalyticsApi::enableTracking(bool enabled, const std::string& appId)
{
    unsupported("enableTracking", {flag(enabled), appId});
}

std::string AnalyticsApi::getDistinctId(const std::string& appId)
{
    unsupported("getDistinctId", {appId});
    return "";
}

PresetProperties* AnalyticsApi::getPresetProperties(const std::string& appId)
{
    unsupported("getPresetProperties", {appId});
    return nullptr;
}

void AnalyticsApi::identify(const std::string& distinctId, const std::string& appId)
{
    unsupported("identify", {distinctId, appId});
}

void AnalyticsApi::login(const std::string& accountId, const std::string& appId)
{
    unsupported("login", {accountId, appId});
}

void AnalyticsApi::logout(const std::string& appId) { unsupported("logout", {appId}); }

void AnalyticsApi::optInTracking(const std::string& appId) { unsupported("optInTracking", {appId}); }

void AnalyticsApi::optOutTracking(const std::string& appId) { unsupported("optOutTracking", {appId}); }

void AnalyticsApi::optOutTrackingAndDeleteUser(const std::string& appId)
{
    unsupported("optOutTrackingAndDeleteUser", {appId});
}

void AnalyticsApi::timeEvent(const std::string& eventName, const std::string& appId)
{
    unsupported("timeEvent", {eventName, appId});
}

void AnalyticsApi::setSuperProperties(const TDJSONObject& properties, const std::string& appId)
{
    unsupported("setSuperProperties", {appId}, &properties);
}

void AnalyticsApi::track(const std::string& eventName, const std::string& appId)
{
    unsupported("track", {eventName, appId});
}

void AnalyticsApi::track(const std::string& eventName, const TDJSONObject& properties, const std::string& appId)
{
    unsupported("track", {eventName, appId}, &properties);
}

// The SDK owns the events it is given: each is freed once it is recorded.
void AnalyticsApi::track(FirstEvent* event, const std::string& appId)
{
    std::unique_ptr<FirstEvent> owned(event);
    if (!owned) return unsupported("track", {"FirstEvent", appId});
    unsupported("track", {"FirstEvent", owned->getEventName(), owned->getFirstCheckId(), appId}, &owned->getProperties());
}

namespace {

void trackIdentified(const char* kind, std::unique_ptr<TDIdentifiedEvent> event, const std::string& appId)
{
    if (!event) return unsupported("track", {kind, appId});
    unsupported("track", {kind, event->getEventName(), event->getEventId(), appId}, &event->getProperties());
}

}  // namespace

void AnalyticsApi::track(UpdatableEvent* event, const std::string& appId)
{
    trackIdentified("UpdatableEvent", std::unique_ptr<TDIdentifiedEvent>(event), appId);
}

void AnalyticsApi::track(OverwritableEvent* event, const std::string& appId)
{
    trackIdentified("OverwritableEvent", std::unique_ptr<TDIdentifiedEvent>(event), appId);
}

void AnalyticsApi::user_add(const TDJSONObject& properties, const std::string& appId)
{
    unsupported("user_add", {appId}, &properties);
}

void AnalyticsApi::user_append(const TDJSONObject& properties, const std::string& appId)
{
    unsupported("user_append", {appId}, &properties);
}

void AnalyticsApi::user_delete(const std::string& appId) { unsupported("user_delete", {appId}); }

void AnalyticsApi::user_set(const TDJSONObject& properties, const std::string& appId)
{
    unsupported("user_set", {appId}, &properties);
}

void AnalyticsApi::user_setOnce(const TDJSONObject& properties, const std::string& appId)
{
    unsupported("user_setOnce", {appId}, &properties);
}

void AnalyticsApi::user_unset(const std::string& propertyName, const std::string& appId)
{
    unsupported("user_unset", {propertyName, appId});
}

namespace seams {

CallRecorder::CallRecorder()
{
    std::lock_guard<std::mutex> lock(recordMutex());
    ++recorders;
    records().clear();
}

CallRecorder::~CallRecorder()
{
    std::lock_guard<std::mutex> lock(recordMutex());
    if (--recorders == 0) records().clear();
}

std::vector<ApiCall> calls()
{
    std::lock_guard<std::mutex> lock(recordMutex());
    return records();
}

void clearCalls()
{
    std::lock_guard<std::mutex> lock(recordMutex());
    records().clear();
}

}  // namespace seams

}  // namespace thinkingdata
