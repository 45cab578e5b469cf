// The analytics SDK of this platform: a working property object and configuration, operations
// that only print their notice, and events that the SDK takes over and frees (LeakSanitizer
// would report one it kept).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ThinkingAnalyticsAPI.h"
#include "ThinkingAnalyticsTestSeams.h"

using namespace thinkingdata;

namespace {

const std::string kNotice = "ThinkingAnalytics SDK does not support this platform \n";

TEST(TDJSONObject, KeepsOneValuePerNameInFirstSetOrder)
{
    TDJSONObject object;
    EXPECT_EQ(object.toJson(), "{}");
    object.setString("name", "first");
    object.setBool("flag", true);
    object.setNumber("score", 2.5);
    object.setList("tags", {"b", "a", ""});
    object.setDateTime("when", "2026-13-45 not a date");
    object.setString("name", "second \"quoted\"\n");
    object.setNumber("count", 3);
    EXPECT_EQ(object.toJson(), R"({"name":"second \"quoted\"\n","flag":true,"score":2.5,"tags":["b","a",""],)"
                               R"("when":"2026-13-45 not a date","count":3.0})");

    TDJSONObject copy(object);
    object.clear();
    EXPECT_TRUE(object.empty());
    EXPECT_EQ(object.toJson(), "{}");
    EXPECT_NE(copy.toJson(), "{}");
    object.setBool("again", false);
    EXPECT_EQ(object.toJson(), R"({"again":false})");
}

TEST(TDJSONObject, NumbersJsonCannotHoldAreNull)
{
    TDJSONObject object;
    object.setNumber("nan", std::nan(""));
    object.setNumber("inf", HUGE_VAL);
    object.setNumber("-inf", -HUGE_VAL);
    EXPECT_EQ(object.toJson(), R"({"nan":null,"inf":null,"-inf":null})");
}

TEST(AnalyticsApi, EveryOperationPrintsTheNoticeAndGettersGiveNothing)
{
    const TDJSONObject properties;
    testing::internal::CaptureStdout();
    SdkConfig config("app", "https://receiver.invalid");
    config.setMode(2);
    AnalyticsApi::init(config);
    const std::string initPrinted = testing::internal::GetCapturedStdout();
    EXPECT_EQ(initPrinted, "ThinkingAnalytics SDK does not support this platfor \n");

    testing::internal::CaptureStdout();
    AnalyticsApi::calibrateTime(1);
    AnalyticsApi::calibrateTimeWithNtp("ntp");
    AnalyticsApi::enableTrackLog(true);
    EXPECT_EQ(AnalyticsApi::getDeviceId(), "");
    AnalyticsApi::enableAutoTrack("");
    AnalyticsApi::enableTracking(false, "");
    EXPECT_EQ(AnalyticsApi::getDistinctId(""), "");
    EXPECT_EQ(AnalyticsApi::getPresetProperties(""), nullptr);
    AnalyticsApi::identify("id", "");
    AnalyticsApi::login("account", "");
    AnalyticsApi::logout("");
    AnalyticsApi::optInTracking("");
    AnalyticsApi::optOutTracking("");
    AnalyticsApi::optOutTrackingAndDeleteUser("");
    AnalyticsApi::timeEvent("event", "");
    AnalyticsApi::setSuperProperties(properties, "");
    AnalyticsApi::track("event", "");
    AnalyticsApi::track("event", properties, "");
    AnalyticsApi::track(new FirstEvent("first", properties), "");
    AnalyticsApi::track(new UpdatableEvent("update", properties, "id"), "");
    AnalyticsApi::track(new OverwritableEvent("overwrite", properties, "id"), "");
    AnalyticsApi::user_add(properties, "");
    AnalyticsApi::user_append(properties, "");
    AnalyticsApi::user_delete("");
    AnalyticsApi::user_set(properties, "");
    AnalyticsApi::user_setOnce(properties, "");
    AnalyticsApi::user_unset("property", "");
    const std::string printed = testing::internal::GetCapturedStdout();

    std::string expected;
    for (int i = 0; i < 27; ++i) expected += kNotice;
    EXPECT_EQ(printed, expected);
}

TEST(AnalyticsApi, RecordsWhatEachCallReceived)
{
    seams::CallRecorder recorder;
    seams::clearCalls();
    TDJSONObject properties;
    properties.setNumber("level", 7);
    SdkConfig config("app", "url");
    config.setMode(1);
    AnalyticsApi::init(config);
    AnalyticsApi::user_set(properties, "");
    auto* first = new FirstEvent("first", properties);
    first->setFirstCheckId("check");
    properties.clear();  // the event holds its own copy
    AnalyticsApi::track(first, "instance");
    AnalyticsApi::track(static_cast<UpdatableEvent*>(nullptr), "");

    const auto calls = seams::calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].operation, "init");
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"app", "url", "1"}));
    EXPECT_EQ(calls[0].properties, "");
    EXPECT_EQ(calls[1].operation, "user_set");
    EXPECT_EQ(calls[1].properties, R"({"level":7.0})");
    EXPECT_EQ(calls[2].arguments, (std::vector<std::string>{"FirstEvent", "first", "check", "instance"}));
    EXPECT_EQ(calls[2].properties, R"({"level":7.0})");
    EXPECT_EQ(calls[3].arguments, (std::vector<std::string>{"UpdatableEvent", ""}));
    seams::clearCalls();
    EXPECT_TRUE(seams::calls().empty());
}

}  // namespace
