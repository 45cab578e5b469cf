#pragma once
// The ThinkingData analytics SDK as this platform has it: the property object and the
// configuration work; every AnalyticsApi operation only prints that the platform is not
// supported, the identifier getters give empty strings and there are no preset properties.

#include <string>
#include <utility>
#include <vector>

namespace thinkingdata {

// A set of named values, one per name; setting a name again replaces its value.
class TDJSONObject {
public:
    class ValueNode {
    public:
        enum class Type { String, Bool, Number, List, DateTime };

        static ValueNode string(std::string text);
        static ValueNode boolean(bool flag);
        static ValueNode number(double value);
        static ValueNode list(std::vector<std::string> items);
        static ValueNode dateTime(std::string text);

        Type type() const { return _type; }
        void writeJson(std::string& out) const;

    private:
        Type _type = Type::String;
        std::string _text;  // String, DateTime
        bool _flag = false;
        double _number = 0;
        std::vector<std::string> _items;
    };

    void setString(const char* name, const char* value);
    void setBool(const char* name, bool value);
    void setNumber(const char* name, double value);
    void setList(const char* name, const std::vector<std::string>& value);
    // The text as given: nothing parses or formats it.
    void setDateTime(const char* name, const char* value);

    void clear();
    bool empty() const { return _entries.empty(); }

    // {"name":value,...} in the order the names were first set; a date-time is a JSON string,
    // a number that is not finite is null.
    std::string toJson() const;

private:
    void set(const char* name, ValueNode value);

    std::vector<std::pair<std::string, ValueNode>> _entries;
};

class SdkConfig {
public:
    SdkConfig(std::string appId, std::string serverUrl) : _appId(std::move(appId)), _serverUrl(std::move(serverUrl)) {}

    void setMode(int mode) { _mode = mode; }
    int getMode() const { return _mode; }
    const std::string& getAppId() const { return _appId; }
    const std::string& getServerUrl() const { return _serverUrl; }

private:
    std::string _appId;
    std::string _serverUrl;
    int _mode = 0;
};

class PresetProperties {
public:
    // A new object the caller owns.
    TDJSONObject* toEventPresetProperties() const { return new TDJSONObject(_properties); }

private:
    TDJSONObject _properties;
};

// An event the SDK takes over with AnalyticsApi::track and frees.
class TDEvent {
public:
    virtual ~TDEvent() = default;
    const std::string& getEventName() const { return _eventName; }
    const TDJSONObject& getProperties() const { return _properties; }

protected:
    TDEvent(std::string eventName, const TDJSONObject& properties)
        : _eventName(std::move(eventName)), _properties(properties)
    {
    }

private:
    std::string _eventName;
    TDJSONObject _properties;
};

class FirstEvent : public TDEvent {
public:
    FirstEvent(std::string eventName, const TDJSONObject& properties) : TDEvent(std::move(eventName), properties) {}
    void setFirstCheckId(std::string firstCheckId) { _firstCheckId = std::move(firstCheckId); }
    const std::string& getFirstCheckId() const { return _firstCheckId; }

private:
    std::string _firstCheckId;
};

// An event that a later one with the same id updates or overwrites.
class TDIdentifiedEvent : public TDEvent {
public:
    const std::string& getEventId() const { return _eventId; }

protected:
    TDIdentifiedEvent(std::string eventName, const TDJSONObject& properties, std::string eventId)
        : TDEvent(std::move(eventName), properties), _eventId(std::move(eventId))
    {
    }

private:
    std::string _eventId;
};

class UpdatableEvent : public TDIdentifiedEvent {
public:
    UpdatableEvent(std::string eventName, const TDJSONObject& properties, std::string eventId)
        : TDIdentifiedEvent(std::move(eventName), properties, std::move(eventId))
    {
    }
};

class OverwritableEvent : public TDIdentifiedEvent {
public:
    OverwritableEvent(std::string eventName, const TDJSONObject& properties, std::string eventId)
        : TDIdentifiedEvent(std::move(eventName), properties, std::move(eventId))
    {
    }
};

// The trailing string of most operations names the SDK instance (empty: the default one).
class AnalyticsApi {
public:
    static void init(SdkConfig config);
    static void calibrateTime(long long timestamp);
    static void calibrateTimeWithNtp(const std::string& ntpServer);
    static void enableTrackLog(bool enable);
    static std::string getDeviceId();

    static void enableAutoTrack(const std::string& appId);
    static void enableTracking(bool enabled, const std::string& appId);
    static std::string getDistinctId(const std::string& appId);
    static PresetProperties* getPresetProperties(const std::string& appId);
    static void identify(const std::string& distinctId, const std::string& appId);
    static void login(const std::string& accountId, const std::string& appId);
    static void logout(const std::string& appId);
    static void optInTracking(const std::string& appId);
    static void optOutTracking(const std::string& appId);
    static void optOutTrackingAndDeleteUser(const std::string& appId);
    static void timeEvent(const std::string& eventName, const std::string& appId);
    static void setSuperProperties(const TDJSONObject& properties, const std::string& appId);

    static void track(const std::string& eventName, const std::string& appId);
    static void track(const std::string& eventName, const TDJSONObject& properties, const std::string& appId);
    static void track(FirstEvent* event, const std::string& appId);
    static void track(UpdatableEvent* event, const std::string& appId);
    static void track(OverwritableEvent* event, const std::string& appId);

    static void user_add(const TDJSONObject& properties, const std::string& appId);
    static void user_append(const TDJSONObject& properties, const std::string& appId);
    static void user_delete(const std::string& appId);
    static void user_set(const TDJSONObject& properties, const std::string& appId);
    static void user_setOnce(const TDJSONObject& properties, const std::string& appId);
    static void user_unset(const std::string& propertyName, const std::string& appId);
};

}  // namespace thinkingdata
