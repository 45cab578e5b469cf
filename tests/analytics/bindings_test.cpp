// cc.ThinkingAnalyticsUtil and cc.BuglyUtil as the scripts use them, in the Lua state of the real
// Lua engine (whose stack registers them), seen through what the analytics SDK received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThinkingAnalyticsTestSeams.h"
#include "lua_test_support.h"

namespace thinkingdata::seams {

void PrintTo(const ApiCall& call, std::ostream* os)
{
    *os << call.operation << "(";
    for (const auto& argument : call.arguments) *os << '"' << argument << "\" ";
    *os << ") " << call.properties;
}

}  // namespace thinkingdata::seams

namespace {

using thinkingdata::seams::ApiCall;

const char kPrelude[] = "local T = cc.ThinkingAnalyticsUtil\n";

class AnalyticsBindings : public luatest::LuaEngineTest {
protected:
    bool registersModules() const override { return false; }

    void SetUp() override
    {
        LuaEngineTest::SetUp();
        ASSERT_EQ("", run("cc.ThinkingAnalyticsUtil:clear()"));
        thinkingdata::seams::clearCalls();
    }

    // Runs the chunk with T bound to the class table; "" or the error text.
    std::string runWithT(const std::string& code) { return run(kPrelude + code); }

    thinkingdata::seams::CallRecorder recorder;

    // The properties still pending, as the next consuming call hands them over.
    std::string pending()
    {
        thinkingdata::seams::clearCalls();
        EXPECT_EQ("", run("cc.ThinkingAnalyticsUtil:user_set()"));
        const auto calls = thinkingdata::seams::calls();
        return calls.size() == 1 ? calls[0].properties : "<no user_set call>";
    }
};

// One call made with {"k":"v"} pending: what the SDK receives, and whether the entry is still
// pending afterwards.
struct ProtocolCase {
    const char* name;
    const char* call;
    std::vector<ApiCall> received;
    bool leavesPending;
};

void PrintTo(const ProtocolCase& c, std::ostream* os) { *os << c.call; }

class PropertyProtocol : public AnalyticsBindings, public testing::WithParamInterface<ProtocolCase> {};

TEST_P(PropertyProtocol, HandsOverEmptiesOrLeavesThePendingSet)
{
    const ProtocolCase& c = GetParam();
    ASSERT_EQ("", runWithT(std::string("T:setString('k', 'v')\n") + c.call));
    EXPECT_EQ(thinkingdata::seams::calls(), c.received);
    EXPECT_EQ(pending(), c.leavesPending ? R"({"k":"v"})" : "{}");
}

const char kSet[] = R"({"k":"v"})";

INSTANTIATE_TEST_SUITE_P(Calls, PropertyProtocol, testing::Values(
    // Hand the set to the SDK, then empty it.
    ProtocolCase{"SetSuperProperties", "T:setSuperProperties('ignored')", {{"setSuperProperties", {""}, kSet}}, false},
    ProtocolCase{"TrackEvent", "T:trackEvent('ev')", {{"track", {"ev", ""}, kSet}}, false},
    ProtocolCase{"TrackFirstEventWithId", "T:trackFirstEvent('ev', 'check')",
                 {{"track", {"FirstEvent", "ev", "check", ""}, kSet}}, false},
    ProtocolCase{"TrackFirstEvent", "T:trackFirstEvent('ev')", {{"track", {"FirstEvent", "ev", "", ""}, kSet}}, false},
    ProtocolCase{"TrackUpdateEvent", "T:trackUpdateEvent('ev', 'id')",
                 {{"track", {"UpdatableEvent", "ev", "id", ""}, kSet}}, false},
    ProtocolCase{"TrackWritableEvent", "T:trackWritableEvent('ev', 'id')",
                 {{"track", {"OverwritableEvent", "ev", "id", ""}, kSet}}, false},
    ProtocolCase{"UserAdd", "T:user_add()", {{"user_add", {""}, kSet}}, false},
    ProtocolCase{"UserAppend", "T:user_append()", {{"user_append", {""}, kSet}}, false},
    ProtocolCase{"UserSet", "T:user_set()", {{"user_set", {""}, kSet}}, false},
    ProtocolCase{"UserSetOnce", "T:user_setOnce()", {{"user_setOnce", {""}, kSet}}, false},
    // Only empty it.
    ProtocolCase{"Clear", "T:clear()", {}, false},
    ProtocolCase{"StartTrackEvent", "T:startTrackEvent()", {}, false},
    ProtocolCase{"SetDynamicSuperProperties", "T:setDynamicSuperProperties('any text')", {}, false},
    // Leave it for the next consuming call.
    ProtocolCase{"Track", "T:track('ev')", {{"track", {"ev", ""}, ""}}, true},
    ProtocolCase{"TimeEvent", "T:timeEvent('ev')", {{"timeEvent", {"ev", ""}, ""}}, true},
    ProtocolCase{"UserDelete", "T:user_delete()", {{"user_delete", {""}, ""}}, true},
    ProtocolCase{"UserUnset", "T:user_unset('k')", {{"user_unset", {"k", ""}, ""}}, true},
    ProtocolCase{"Identify", "T:identify('someone')", {{"identify", {"someone", ""}, ""}}, true},
    ProtocolCase{"Login", "T:login('account')", {{"login", {"account", ""}, ""}}, true},
    ProtocolCase{"Logout", "T:logout()", {{"logout", {""}, ""}}, true},
    ProtocolCase{"OptIn", "T:optInTracking()", {{"optInTracking", {""}, ""}}, true},
    ProtocolCase{"OptOut", "T:optOutTracking()", {{"optOutTracking", {""}, ""}}, true},
    ProtocolCase{"OptOutAndDelete", "T:optOutTrackingAndDeleteUser()", {{"optOutTrackingAndDeleteUser", {""}, ""}}, true},
    ProtocolCase{"EnableAutoTrack", "T:enableAutoTrack()", {{"enableAutoTrack", {""}, ""}}, true},
    ProtocolCase{"EnableTracking", "T:enableTracking(true)", {{"enableTracking", {"true", ""}, ""}}, true},
    ProtocolCase{"EnableTrackLog", "T:enableTrackLog(false)", {{"enableTrackLog", {"false"}, ""}}, true},
    ProtocolCase{"CalibrateTime", "T:calibrateTime(1700000000123)", {{"calibrateTime", {"1700000000123"}, ""}}, true},
    ProtocolCase{"CalibrateTimeWithNtp", "T:calibrateTimeWithNtp('ntp.invalid')",
                 {{"calibrateTimeWithNtp", {"ntp.invalid"}, ""}}, true},
    ProtocolCase{"InitSdk", "T:initSdk('app', 'url')", {{"init", {"app", "url", "0"}, ""}}, true},
    ProtocolCase{"GetDeviceId", "T:getDeviceId()", {{"getDeviceId", {}, ""}}, true},
    ProtocolCase{"GetDistinctId", "T:getDistinctId()", {{"getDistinctId", {""}, ""}}, true},
    ProtocolCase{"GetPresetProperties", "T:getPresetProperties()", {{"getPresetProperties", {""}, ""}}, true}),
    [](const testing::TestParamInfo<ProtocolCase>& info) { return std::string(info.param.name); });

TEST_F(AnalyticsBindings, ValuesArriveAsTheScriptGaveThem)
{
    ASSERT_EQ("", runWithT(R"lua(
        T:setString('name', 'first'):setString('name', 'second')
        T:setString('digits', 12)
        T:setNumber('numeric', '2.5')
        T:setBool('nilFlag', nil)
        T:setList('mixed', {'b', 3, 'a'})
        T:setList('none', {})
        T:setDateTime('when', 'yesterday-ish')
        T:setString('zero', 'a\0b')
        T:track('plain')
        T:trackEvent('ev')
    )lua"));
    const auto calls = thinkingdata::seams::calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].properties, "");
    EXPECT_EQ(calls[1].properties,
              R"({"name":"second","digits":"12","numeric":2.5,"nilFlag":false,"mixed":["b","3","a"],"none":[],)"
              R"("when":"yesterday-ish","zero":"a"})");
    EXPECT_EQ(pending(), "{}");
}

TEST_F(AnalyticsBindings, GettersGiveStringsAndEveryOtherMethodTheClassTable)
{
    EXPECT_EQ("", runWithT(R"lua(
        for _, getter in ipairs({'getDeviceId', 'getDistinctId', 'getPresetProperties'}) do
            local value = T[getter](T)
            assert(type(value) == 'string' and value == '', getter)
        end
        assert(rawequal(T:setNumber('n', 1):trackEvent('a'):clear():user_delete(), T))
        assert(rawequal(T:initSdk('a', 'b', 1):trackFirstEvent('x'):trackFirstEvent('x', 'y'), T))
        assert(rawequal(cc.BuglyUtil:init(), cc.BuglyUtil) and rawequal(cc.BuglyUtil:init(), cc.BuglyUtil))
        assert(tolua.type(T) == 'class ThinkingAnalyticsUtil' and tolua.type(cc.BuglyUtil) == 'class BuglyUtil')
    )lua"));
}

TEST_F(AnalyticsBindings, TheClassesHaveAllTheirMethods)
{
    EXPECT_EQ("", runWithT(R"lua(
        local names = {'user_unset', 'timeEvent', 'setDateTime', 'getPresetProperties', 'trackEvent',
            'enableTrackLog', 'startTrackEvent', 'trackFirstEvent', 'setBool', 'calibrateTime',
            'optOutTrackingAndDeleteUser', 'setString', 'getDeviceId', 'user_delete',
            'setDynamicSuperProperties', 'enableTracking', 'calibrateTimeWithNtp', 'enableAutoTrack',
            'setSuperProperties', 'trackUpdateEvent', 'track', 'initSdk', 'user_add', 'setList', 'logout',
            'trackWritableEvent', 'user_setOnce', 'optOutTracking', 'setNumber', 'getDistinctId', 'clear',
            'optInTracking', 'user_append', 'identify', 'login', 'user_set'}
        assert(#names == 36)
        for _, name in ipairs(names) do assert(type(T[name]) == 'function', name) end
        assert(type(cc.BuglyUtil.init) == 'function')
    )lua"));
}

struct ValueCase {
    const char* name;
    const char* call;
    std::vector<std::string> arguments;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.call; }

class Conversions : public AnalyticsBindings, public testing::WithParamInterface<ValueCase> {};

TEST_P(Conversions, GiveDefinedValues)
{
    ASSERT_EQ("", runWithT(GetParam().call));
    const auto calls = thinkingdata::seams::calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(Numbers, Conversions, testing::Values(
    // The mode: 1 and 2 pass, everything else is 0; as a 32-bit integer first.
    ValueCase{"ModeOne", "T:initSdk('a', 'b', 1)", {"a", "b", "1"}},
    ValueCase{"ModeTwo", "T:initSdk('a', 'b', '2')", {"a", "b", "2"}},
    ValueCase{"ModeZero", "T:initSdk('a', 'b', 0)", {"a", "b", "0"}},
    ValueCase{"ModeThree", "T:initSdk('a', 'b', 3)", {"a", "b", "0"}},
    ValueCase{"ModeNegative", "T:initSdk('a', 'b', -1)", {"a", "b", "0"}},
    ValueCase{"ModeTruncated", "T:initSdk('a', 'b', 1.9)", {"a", "b", "1"}},
    ValueCase{"ModeWrapped", "T:initSdk('a', 'b', 2^32 + 2)", {"a", "b", "2"}},
    ValueCase{"ModeNaN", "T:initSdk('a', 'b', 0/0)", {"a", "b", "0"}},
    // The time: truncated toward zero, modulo 2^64; NaN and infinities give 0.
    ValueCase{"TimeNegativeTruncated", "T:calibrateTime(-5.9)", {"-5"}},
    ValueCase{"TimeNumericString", "T:calibrateTime('123')", {"123"}},
    ValueCase{"TimeNaN", "T:calibrateTime(0/0)", {"0"}},
    ValueCase{"TimeInfinity", "T:calibrateTime(math.huge)", {"0"}},
    ValueCase{"TimeMinusInfinity", "T:calibrateTime(-math.huge)", {"0"}},
    ValueCase{"TimeLowest", "T:calibrateTime(-2^63)", {"-9223372036854775808"}},
    ValueCase{"TimeJustPastHighest", "T:calibrateTime(2^63)", {"-9223372036854775808"}},
    ValueCase{"TimeWrapsAbove", "T:calibrateTime(2^63 + 2^11)", {"-9223372036854773760"}},
    ValueCase{"TimeWrapsBelow", "T:calibrateTime(-2^63 - 2^11)", {"9223372036854773760"}},
    ValueCase{"TimeMultipleOfTheRange", "T:calibrateTime(2^70)", {"0"}},
    ValueCase{"TimeFarBeyond", "T:calibrateTime(3 * 2^64 + 2^20)", {"1048576"}}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    const char* code;
    std::string error;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.code; }

class BindingErrors : public AnalyticsBindings, public testing::WithParamInterface<ErrorCase> {};

// Nothing reaches the SDK, and what was pending stays pending.
TEST_P(BindingErrors, RaiseTheTextAndCallNothing)
{
    ASSERT_EQ("", run("cc.ThinkingAnalyticsUtil:setString('k', 'v')"));
    thinkingdata::seams::clearCalls();
    EXPECT_EQ(std::string("[string \"test\"]:1: ") + GetParam().error, run(GetParam().code));
    EXPECT_TRUE(thinkingdata::seams::calls().empty());
    EXPECT_EQ(pending(), R"({"k":"v"})");
}

std::string classTableError(const std::string& function, const std::string& type)
{
    return "error in function '" + function + "'.\n     argument #1 is '[no object]'; '" + type + "' expected.\n";
}

INSTANTIATE_TEST_SUITE_P(Calls, BindingErrors, testing::Values(
    ErrorCase{"CalledWithADot", "cc.ThinkingAnalyticsUtil.setList('a', {})",
              "error in function 'lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setList'.\n     argument #1 is "
              "'string'; 'ThinkingAnalyticsUtil' expected.\n"},
    ErrorCase{"CalledWithNothing", "cc.ThinkingAnalyticsUtil.trackEvent()",
              classTableError("lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_trackEvent", "ThinkingAnalyticsUtil")},
    ErrorCase{"BuglyWithADot", "cc.BuglyUtil.init()", classTableError("lua_BuglyUtil_BuglyUtil_init", "BuglyUtil")},
    ErrorCase{"BuglyWithAnArgument", "cc.BuglyUtil:init(1)", "BuglyUtil:init has wrong number of arguments: 1, was expecting 0\n "},
    ErrorCase{"TrackEventWithoutName", "cc.ThinkingAnalyticsUtil:trackEvent()",
              "ThinkingAnalyticsUtil:trackEvent has wrong number of arguments: 0, was expecting 1\n "},
    ErrorCase{"SetListWithThree", "cc.ThinkingAnalyticsUtil:setList('a', {}, 3)",
              "ThinkingAnalyticsUtil:setList has wrong number of arguments: 3, was expecting 2\n "},
    ErrorCase{"InitSdkWithATableMode", "cc.ThinkingAnalyticsUtil:initSdk('a', 'b', {})",
              "ThinkingAnalyticsUtil:initSdk has wrong number of arguments: 3, was expecting 2"},
    ErrorCase{"InitSdkWithOne", "cc.ThinkingAnalyticsUtil:initSdk('a')",
              "ThinkingAnalyticsUtil:initSdk has wrong number of arguments: 1, was expecting 2"},
    ErrorCase{"TrackFirstEventWithATableId", "cc.ThinkingAnalyticsUtil:trackFirstEvent('a', {})",
              "ThinkingAnalyticsUtil:trackFirstEvent has wrong number of arguments: 2, was expecting 1"},
    ErrorCase{"TrackFirstEventWithThree", "cc.ThinkingAnalyticsUtil:trackFirstEvent('a', 'b', 'c')",
              "ThinkingAnalyticsUtil:trackFirstEvent has wrong number of arguments: 3, was expecting 1"},
    ErrorCase{"NumberFromText", "cc.ThinkingAnalyticsUtil:setNumber('n', 'abc')",
              "invalid arguments in function 'lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setNumber'"},
    ErrorCase{"TableAsName", "cc.ThinkingAnalyticsUtil:setString({}, 'v')",
              "invalid arguments in function 'lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setString'"},
    ErrorCase{"ListOfATable", "cc.ThinkingAnalyticsUtil:setList('tags', {'a', {}})",
              "invalid arguments in function 'lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setList'"},
    ErrorCase{"ListOfABoolean", "cc.ThinkingAnalyticsUtil:setList('tags', {true})",
              "invalid arguments in function 'lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setList'"},
    ErrorCase{"ListNotATable", "cc.ThinkingAnalyticsUtil:setList('tags', 'a')",
              "invalid arguments in function 'lua_ThinkingAnalyticsUtil_ThinkingAnalyticsUtil_setList'"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(AnalyticsBindings, FailedConversionsAreLoggedWithTheMethodAndPosition)
{
    cocos2d::seams::LogCapture log;
    run("cc.ThinkingAnalyticsUtil:setList('tags', {'a', 'b', false})");
    run("cc.ThinkingAnalyticsUtil:initSdk('a', 'b', {})");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "error:\n     ThinkingAnalyticsUtil:setList argument #3 item 3 is 'boolean'; 'string' expected.\n",
                               "error:\n     ThinkingAnalyticsUtil:initSdk argument #4 is 'table'; 'number' expected.\n",
                           }));
}

}  // namespace
