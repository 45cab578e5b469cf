// The 2144 channel telling a launcher that runs as a real second process (the test launcher).
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "LauncherMessage.h"
#include "SdkChannel2144.h"
#include "channels_support.h"
#include "child_process.h"
#include "cocos2d.h"
#include "cocos2d/test_seams.h"
#include "gbk.h"
#include "launcher_output.h"

using channels_test::launchWith;

namespace {

const int kTimeoutMs = 10000;

using launcher_test::expectedPayload;
using launcher_test::Record;
using launcher_test::recordsIn;

// Starts a launcher process for each test and keeps its window handle as decimal text, ready for
// the --winid word. Tests judge what was sent by the records the launcher prints.
class LauncherMessages : public testing::Test
{
protected:
    void SetUp() override
    {
        swtest::ChildProcess::Options options;
        // The reply is held back so that a channel which did not wait for it would be noticed: the
        // first test looks for the "replied" line as soon as init returns.
        options.args = {SW_TEST_LAUNCHER, "--reply-delay=200"};
        launcher.emplace(options);
        // The handle stands on the launcher's first line, so that line must be complete before it
        // is parsed.
        ASSERT_TRUE(launcher->waitForOutput("\n", kTimeoutMs)) << launcher->output();
        unsigned long number = 0;
        ASSERT_EQ(1, std::sscanf(launcher->output().c_str(), "launcher: hwnd=%lu", &number)) << launcher->output();
        handle = std::to_string(number);
    }

    void TearDown() override { channels_test::drainPool(); }

    // Empty until SetUp, because the process can only start once its options are known.
    std::optional<swtest::ChildProcess> launcher;
    std::string handle;
};

TEST_F(LauncherMessages, InitAndQuitReachTheLauncherByteForByteBeforeTheCallback)
{
    launchWith({"--winid=" + handle, "--token=abc", "--source=s", "--serverid=9"});
    SdkChannel2144 channel;

    std::vector<Record> seenByCallback;
    // Takes a snapshot of what the launcher has printed at the moment the callback runs. One
    // record in it proves that the message arrived before the callback, which a look after init
    // could not show.
    auto* callback = cocos2d::CallFunc::create([&] { seenByCallback = recordsIn(launcher->output()); });
    channel.init(callback);
    ASSERT_EQ(1u, seenByCallback.size()) << "the callback ran before the launcher had the message";
    EXPECT_NE(std::string::npos, launcher->output().find("launcher: replied"));

    channel.quit(nullptr);
    // init sends 2 and quit sends 1, both as dwData and inside the payload. The size is 2056 bytes
    // although the token has three letters, so the payload is not cut to the token's length.
    const std::vector<Record> records = recordsIn(launcher->output());
    ASSERT_EQ(2u, records.size()) << launcher->output();
    EXPECT_EQ(0u, records[0].wParam);
    EXPECT_EQ(2u, records[0].dwData);
    EXPECT_EQ(2056u, records[0].cbData);
    EXPECT_EQ(expectedPayload(2, u"abc"), records[0].data);
    EXPECT_EQ(0u, records[1].wParam);
    EXPECT_EQ(1u, records[1].dwData);
    EXPECT_EQ(2056u, records[1].cbData);
    EXPECT_EQ(expectedPayload(1, u"abc"), records[1].data);
}

// The launcher gets its own token back, not what is left of it after the ANSI page.
TEST_F(LauncherMessages, SendsTheTokenAsTheLauncherGaveIt)
{
    // The escaped bytes are the UTF-8 form of U+D55C, z and U+4E2D. The launcher must get these
    // three units unchanged, while the JSON goes through the ANSI page, which has no Hangul, and
    // therefore shows '?' for the first.
    launchWith({"--winid:" + handle, "--token=\xed\x95\x9cz\xe4\xb8\xad"});  // 한z中
    SdkChannel2144 channel;
    channel.init(nullptr);
    const std::vector<Record> records = recordsIn(launcher->output());
    ASSERT_EQ(1u, records.size()) << launcher->output();
    EXPECT_EQ(expectedPayload(2, u"\xD55Cz\x4E2D"), records[0].data);
    EXPECT_NE(std::string::npos, channel.getInitResult().find("\"token\": \"?z" + swtest::utf8ToGbk("中") + "\""));
}

TEST_F(LauncherMessages, ATokenTooLongForThePayloadIsNotSentAndNotLogged)
{
    // One unit over the limit. Nothing is sent, yet both callbacks run, so a script waiting for
    // them does not hang.
    const std::string tooLong(kLauncherTokenCapacity + 1, 'T');
    launchWith({"--winid=" + handle, "--token=" + tooLong});
    cocos2d::seams::LogCapture log;
    {
        SdkChannel2144 channel;
        int runs = 0;
        channel.init(channels_test::countingCallback(runs));
        channel.quit(channels_test::countingCallback(runs));
        EXPECT_EQ(2, runs);
    }
    // Exactly at the limit, the token is sent. This record also shows that the launcher was
    // listening while the longer token was held back.
    const std::string fits(kLauncherTokenCapacity, 'F');
    launchWith({"--winid=" + handle, "--token=" + fits});
    SdkChannel2144 channel;
    channel.init(nullptr);

    const std::vector<Record> records = recordsIn(launcher->output());
    ASSERT_EQ(1u, records.size()) << launcher->output();
    EXPECT_EQ(expectedPayload(2, WideString(kLauncherTokenCapacity, u'F')), records[0].data);
    // One line each for the refused init and quit; the token that fits adds none.
    EXPECT_EQ(2u, log.lines().size());
    for (const std::string& line : log.lines())
    {
        EXPECT_NE(std::string::npos, line.find("token is longer than 1025 units")) << line;
        // The message may name the limit but must not carry the token itself.
        EXPECT_EQ(std::string::npos, line.find("TTTT")) << line;
    }
}

// 0, negative and the broadcast handle name no launcher: nothing is sent, the callback still runs.
TEST_F(LauncherMessages, RefusedHandlesSendNothing)
{
    cocos2d::seams::LogCapture log;
    // "abc" reads as 0, and "-99999999999" is held to the smallest 32-bit number, so it counts as
    // negative.
    for (const char* winid : {"0", "-5", "65535", "abc", "-99999999999"})
    {
        launchWith({std::string("--winid=") + winid, "--token=secret-token"});
        SdkChannel2144 channel;
        int runs = 0;
        channel.init(channels_test::countingCallback(runs));
        EXPECT_EQ(1, runs) << winid;
    }
    // Without --winid the handle text is empty and reads as 0, so quit is refused in the same way.
    launchWith({"--token=secret-token"});
    SdkChannel2144 channel;
    channel.quit(nullptr);

    // The launcher is still listening, and heard none of it.
    launchWith({"--winid=" + handle});
    // This one message must arrive. Without it, an empty list of records could also mean a
    // launcher that hears nothing.
    SdkChannel2144 control;
    control.init(nullptr);
    EXPECT_EQ(1u, recordsIn(launcher->output()).size()) << launcher->output();

    // Five from the loop and one from quit; the control message logs nothing.
    EXPECT_EQ(6u, log.lines().size());
    for (const std::string& line : log.lines())
    {
        EXPECT_NE(std::string::npos, line.find("no launcher window to tell")) << line;
        EXPECT_EQ(std::string::npos, line.find("secret")) << line;
    }
}

TEST(LauncherWindow, IsReadAsStrtolReadsADecimalHeldTo32Bits)
{
    // Leading blanks are skipped and reading ends at the first character that is no digit, so 1234
    // is left. Text that does not start with a number gives 0, and numbers out of range stop at
    // the nearest 32-bit limit.
    EXPECT_EQ(1234, parseLauncherWindow("  1234xyz"));
    EXPECT_EQ(-7, parseLauncherWindow("-7"));
    EXPECT_EQ(0, parseLauncherWindow("x1"));
    EXPECT_EQ(0, parseLauncherWindow(""));
    EXPECT_EQ(2147483647, parseLauncherWindow("99999999999"));
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(-2147483647 - 1, parseLauncherWindow("-99999999999"));
}

}  // namespace
