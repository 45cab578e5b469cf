// The analytics SDK's notices on standard output of a real run of the program, whose entry
// script calls the wrappers and then ends the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host_fixture.h"

namespace {

const int kTimeoutMs = 30000;

size_t count(const std::string& text, const std::string& part)
{
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

TEST(AnalyticsProgram, EachSdkCallPrintsItsNotice)
{
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    swtest::ProjectFiles files;
    files.mainLua = R"lua(
        local T = cc.ThinkingAnalyticsUtil
        cc.BuglyUtil:init()
        T:initSdk('app-id', 'https://receiver.invalid', 1)
        print('after init')
        T:setString('level', 'one'):setNumber('score', 3):trackEvent('level_up')
        T:clear():startTrackEvent()
        print('id=[' .. T:getDeviceId() .. '][' .. T:getDistinctId() .. '][' .. T:getPresetProperties() .. ']')
        cc.Director:getInstance():endToLua()
    )lua";
    swtest::TestProject project(files);
    swtest::ChildProcess game(swtest::programOptions({project.dir()}));
    const auto code = game.wait(kTimeoutMs);
    ASSERT_TRUE(code) << game.output();
    EXPECT_EQ(*code, 0) << game.output();

    const std::string& out = game.output();
    const std::string initNotice = "ThinkingAnalytics SDK does not support this platfor \n";
    const std::string notice = "ThinkingAnalytics SDK does not support this platform \n";
    const size_t init = out.find(initNotice);
    const size_t afterInit = out.find("[LUA-print] after init");
    ASSERT_NE(init, std::string::npos) << out;
    ASSERT_NE(afterInit, std::string::npos) << out;
    EXPECT_LT(init, afterInit);
    EXPECT_EQ(count(out, initNotice), 1u) << out;
    // trackEvent and the three getters; Bugly, the setters and the clearing calls print nothing.
    EXPECT_EQ(count(out.substr(afterInit), notice), 4u) << out;
    EXPECT_EQ(count(out, notice), 4u) << out;
    EXPECT_NE(out.find("[LUA-print] id=[][][]"), std::string::npos) << out;
}

}  // namespace
