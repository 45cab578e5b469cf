// cc.SdkHelper, cc.LuaCppBridge and cc.ISdkChannel as the scripts use them, in the Lua state of
// the real Lua engine (whose stack registers them).
#include <gtest/gtest.h>

#include <string>

#include "SdkHelper.h"
#include "channels_support.h"
#include "lua_test_support.h"
#include "temp_dir.h"
#include "win32/test_seams.h"

namespace {

// Tests share the Lua global `channel`, which is set once build2144 has run. The C++ channel
// behind it belongs to the process, so it outlasts a single test.
class ChannelBindings : public luatest::LuaEngineTest
{
protected:
    // The stack's own registrations only: they hold these bindings.
    bool registersModules() const override { return false; }

    void SetUp() override
    {
        // The base class comes first because it sets up the Lua engine. Clearing the records then
        // lets a test count its message boxes from zero.
        LuaEngineTest::SetUp();
        win32::testing::clearRecords();
    }

    // The one channel of the process: a 2144 launch without a launcher window.
    void build2144()
    {
        // The quote in the token makes the JSON test below go through escaping. Every test
        // launches with the same words, so it does not matter which of them really built the
        // channel: later calls get the one already there.
        channels_test::launchWith({"--token=t\"k", "--source=src", "--serverid=9"});
        // Without `local`, `channel` stays a global, so chunks run later in the same test can use
        // it.
        ASSERT_EQ("", run("channel = cc.SdkHelper:getInstance():buildSdk(102)"));
    }
};

// First in this file: the process holds no channel yet.
TEST_F(ChannelBindings, TheHelperGivesTheChannelOnceBuilt)
{
    // The nil checks in the chunk below rest on this. It fails once an earlier test of the process
    // has called build2144, so tests that do so must stay behind this one.
    ASSERT_EQ(nullptr, SdkHelper::getInstance()->getSdkChannel());
    swtest::TempDir project;
    project.write("version.json", R"({"winSdkChannel":102})");
    // Handing the path over as a global spares quoting it inside the Lua source.
    lua_pushstring(L, project.path().c_str());
    lua_setglobal(L, "projectDir");
    // rawequal asks for the same Lua object, not just an equal one. The id 102 comes from the
    // version.json written above. buildSdk(104) gives nil and leaves the helper without a channel,
    // which is why the build after this chunk can still succeed.
    EXPECT_EQ("", run(R"lua(
        local helper = cc.SdkHelper:getInstance()
        assert(tolua.type(helper) == "SdkHelper")
        assert(rawequal(helper, cc.LuaCppBridge:getSdkHelper()))
        assert(helper:getSdkChannel() == nil)
        assert(rawequal(helper:initVersionChannelId(projectDir), helper))
        assert(helper:getWinSdkChannelId() == 102)
        assert(helper:buildSdk(104) == nil and helper:getSdkChannel() == nil)
    )lua"));
    build2144();
    // With a channel in place the id passed to buildSdk no longer counts: 100 gives back the
    // channel built with 102. In the JSON the Lua text t\\"k stands for t\"k, the escaped form of
    // the token t"k, and winid is empty because the launch had no such word.
    EXPECT_EQ("", run(R"lua(
        local helper = cc.SdkHelper:getInstance()
        assert(tolua.type(channel) == "ISdkChannel")
        assert(rawequal(helper:getSdkChannel(), channel) and rawequal(helper:getSdkChannel(), channel))
        assert(rawequal(helper:buildSdk(100), channel))
        assert(channel:isInitSdk() == true)
        assert(channel:getSDKInstanceParams() == "")
        local json = channel:getInitResult()
        assert(json == '{\n    "winid": "",\n    "token": "t\\"k",\n    "source": "src",\n    "serverid": "9"\n}', json)
    )lua"));
}

TEST_F(ChannelBindings, CallbacksRunInsideTheCallAndTheirErrorsAreLogged)
{
    build2144();
    // Opened after the build, so that the lines checked below come from the chunk.
    cocos2d::seams::LogCapture log;
    // Each closure appends its action's name, and the check right after the call finds it there
    // only if the callback ran before the action returned. The last two calls pass nil and a
    // callback that raises; both still return the channel, and run gives "" because the callback's
    // error ends up in the log instead of the chunk.
    EXPECT_EQ("", run(R"lua(
        local order = {}
        for _, action in ipairs({"init", "login", "logout", "pay", "quit"}) do
            local back = channel[action](channel, cc.CallFunc:create(function() order[#order + 1] = action end))
            assert(rawequal(back, channel), action)
            assert(order[#order] == action, action .. " had not called back when it returned")
        end
        assert(#order == 5)
        assert(rawequal(channel:login(nil), channel))
        assert(rawequal(channel:pay(cc.CallFunc:create(function() error("boom in callback") end)), channel))
    )lua"));
    // The receiver counts as argument 1, so the nil passed to login is argument 2.
    EXPECT_TRUE(log.contains("Warning: ISdkChannel:login argument 2 is invalid native object(nullptr)"));
    EXPECT_TRUE(log.contains("[LUA ERROR]"));
    EXPECT_TRUE(log.contains("boom in callback"));
}

TEST_F(ChannelBindings, CallStaticMethodReachesOnlyStaticMethodsTakingOneString)
{
    // Only the first of the five bridge calls may show a box. getInstance is static but takes no
    // string, getSdkChannel needs an object, and the last two name an unknown method and an
    // unknown class. None of them raises an error, so the chunk runs through.
    EXPECT_EQ("", run(R"lua(
        assert(rawequal(cc.LuaCppBridge:callStaticMethod("SdkHelper", "testRTTR", "hello"), cc.LuaCppBridge))
        cc.LuaCppBridge:callStaticMethod("SdkHelper", "getInstance", "x")
        cc.LuaCppBridge:callStaticMethod("SdkHelper", "getSdkChannel", "x")
        cc.LuaCppBridge:callStaticMethod("SdkHelper", "noSuchMethod", "x")
        cc.LuaCppBridge:callStaticMethod("NoSuchClass", "testRTTR", "x")
        assert(rawequal(cc.SdkHelper:testRTTR("from the class"), cc.SdkHelper))
    )lua"));
    const auto boxes = win32::testing::messageBoxes();
    // Two boxes, one from the first bridge call and one from the direct call, show that the four
    // calls between them did nothing. The size is asserted because the lines below index into the
    // list.
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("hello", boxes[0].text);
    EXPECT_EQ("testRTTR", boxes[0].title);
    EXPECT_EQ("from the class", boxes[1].text);
}

// `error` is the text without the position, which the test puts in front.
struct ErrorCase
{
    const char* name;
    const char* code;
    const char* error;
};

// gtest finds this by argument lookup and prints the Lua code of a failing row in place of the
// struct's bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.code; }

class BindingErrors : public ChannelBindings, public testing::WithParamInterface<ErrorCase> {};

TEST_P(BindingErrors, RaiseTheTextThatNamesTheBinding)
{
    // Some rows use the global `channel`, so it must exist before the row's code runs.
    build2144();
    // Raised from a binding called on line 1 of the chunk, the text carries that position.
    EXPECT_EQ(std::string("[string \"test\"]:1: ") + GetParam().error, run(GetParam().code));
}

// The texts are compared whole, down to the blanks: the count error ends in " \n" for a method on
// an object and in "\n " for a static one. Counts leave out the receiver, so channel:login() has 0
// arguments. A nil receiver and one of another type take different paths and give different texts,
// and a static call with a dot lacks the class as argument 1.
INSTANTIATE_TEST_SUITE_P(Calls, BindingErrors, testing::Values(
    ErrorCase{"CallbackOfAnotherType", "channel:login(5)",
              "invalid arguments in function 'lua_LuaCppBridge_ISdkChannel_login'"},
    ErrorCase{"CallbackMissing", "channel:login()",
              "ISdkChannel:login has wrong number of arguments: 0, was expecting 1 \n"},
    ErrorCase{"NilChannel", "cc.ISdkChannel.quit(nil, nil)",
              "invalid 'cobj' in function 'lua_LuaCppBridge_ISdkChannel_quit'"},
    ErrorCase{"HelperAsChannel", "cc.ISdkChannel.isInitSdk(cc.SdkHelper:getInstance())",
              "error in function 'lua_LuaCppBridge_ISdkChannel_isInitSdk'.\n     argument #1 is 'SdkHelper'; 'ISdkChannel' expected.\n"},
    ErrorCase{"StaticWithADot", "cc.SdkHelper.getInstance()",
              "error in function 'lua_LuaCppBridge_SdkHelper_getInstance'.\n     argument #1 is '[no object]'; 'SdkHelper' expected.\n"},
    ErrorCase{"StaticArgumentTooMany", "cc.SdkHelper:getInstance(1)",
              "SdkHelper:getInstance has wrong number of arguments: 1, was expecting 0\n "},
    ErrorCase{"BridgeArgumentMissing", "cc.LuaCppBridge:callStaticMethod('SdkHelper', 'testRTTR')",
              "LuaCppBridge:callStaticMethod has wrong number of arguments: 2, was expecting 3\n "},
    ErrorCase{"ChannelIdNotANumber", "cc.SdkHelper:getInstance():buildSdk({})",
              "invalid arguments in function 'lua_LuaCppBridge_SdkHelper_buildSdk'"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
