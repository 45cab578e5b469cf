// The real program on real project directories: the channel gate, the 2144 launcher messages
// (the test launcher as the game's parent and peer), and the channels' close rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "launcher_output.h"
#include "x_window.h"
#include "xvfb_server.h"

using namespace swtest;

namespace {

const int kTimeoutMs = 20000;

// The project directory first, and again as -workdir: more than one word after the program
// makes the program's own folder the project directory otherwise.
std::vector<std::string> projectArgs(const TestProject& project, const std::vector<std::string>& words)
{
    std::vector<std::string> args = {project.dir(), "-workdir", project.dir()};
    args.insert(args.end(), words.begin(), words.end());
    return args;
}

std::string versionJson(int id)
{
    return "{\"winSdkChannel\":" + std::to_string(id) + "}";
}

// A private screen: the game window's title is the same in every test.
class OwnScreen
{
public:
    OwnScreen() : server(96), x(server.display()) {}
    bool ready() const { return server.started() && x.connected(); }
    std::map<std::string, std::optional<std::string>> env() const { return {{"DISPLAY", server.display()}}; }

    XvfbServer server;
    XSession x;
};

// ---- The gate ---------------------------------------------------------------------------------

struct GateCase
{
    const char* name;
    int channelId;
    std::vector<std::string> words;
    bool starts;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class Gate : public testing::TestWithParam<GateCase> {};

TEST_P(Gate, RefusesALaunchWithoutTheMandatoryParameterBeforeAnyWindow)
{
    const GateCase& c = GetParam();
    ProjectFiles files;
    files.versionJson = versionJson(c.channelId);
    files.mainLua = "print('main.lua ran')\n";
    TestProject project(files);
    OwnScreen screen;
    ASSERT_TRUE(screen.ready());
    ChildProcess game(programOptions(projectArgs(project, c.words), screen.env()));

    if (c.starts)
    {
        EXPECT_TRUE(screen.x.findWindow("Stonewake", kTimeoutMs)) << game.output();
        EXPECT_TRUE(game.waitForOutput("[LUA-print] main.lua ran", kTimeoutMs)) << game.output();
        game.kill();
    }
    // Keys and tokens never reach the log, whatever becomes of the launch.
    EXPECT_EQ(std::string::npos, game.output().find("SECRET")) << game.output();
    if (c.starts) return;
    const auto code = game.wait(kTimeoutMs);
    ASSERT_TRUE(code) << game.output();
    EXPECT_EQ(1, *code) << game.output();
    // The gate comes before the screen is measured and the window made.
    EXPECT_EQ(std::string::npos, game.output().find("SCREEN DPI")) << game.output();
    EXPECT_EQ(std::string::npos, game.output().find("main.lua ran")) << game.output();
}

INSTANTIATE_TEST_SUITE_P(Launches, Gate, testing::Values(
    GateCase{"QQWithoutParameters", 100, {}, false},
    GateCase{"QQWithoutId", 100, {"key=SECRETK", "pfkey=SECRETP", "port=1"}, false},
    GateCase{"QQWithId", 100, {"id=5", "key=SECRETK", "pfkey=SECRETP"}, true},
    GateCase{"QQDWKWithEmptyId", 103, {"id="}, false},
    GateCase{"QQDWKWithId", 103, {"id:5"}, true},
    GateCase{"360WithEmptyUid", 101, {"uid="}, false},
    GateCase{"360WithQQId", 101, {"id=5"}, false},
    GateCase{"360WithUid", 101, {"uid=7", "auth_key=SECRETA"}, true},
    GateCase{"2144WithoutParameters", 102, {}, true},
    GateCase{"2144WithToken", 102, {"--token=SECRETT"}, true},
    GateCase{"NoChannel", 0, {}, true},
    GateCase{"UnknownChannel", 104, {}, true}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// ---- The 2144 launcher ------------------------------------------------------------------------

using launcher_test::expectedPayload;
using launcher_test::Record;
using launcher_test::recordsIn;

const char kInitScript[] = R"lua(
local channel = cc.SdkHelper:getInstance():getSdkChannel()
channel:init(cc.CallFunc:create(function() print("init callback") end))
print("main.lua ran")
)lua";

ChildProcess::Options launcherOptions(const std::vector<std::string>& launcherWords, const std::vector<std::string>& gameArgs,
                                      const OwnScreen& screen)
{
    ChildProcess::Options options = programOptions(gameArgs, screen.env());
    options.args.insert(options.args.begin(), launcherWords.begin(), launcherWords.end());
    options.args.insert(options.args.begin(), SW_TEST_LAUNCHER);
    return options;
}

TEST(Launcher, HearsInitBeforeTheCallbackAndQuitWhenTheWindowCloses)
{
    ProjectFiles files;
    files.versionJson = versionJson(102);
    files.mainLua = kInitScript;
    TestProject project(files);
    OwnScreen screen;
    ASSERT_TRUE(screen.ready());
    // A token with a blank, and with a character that the ANSI page lacks.
    ChildProcess launcher(launcherOptions(
        {"--reply-delay=300"},
        projectArgs(project, {"--token=SECRET \xe4\xb8\xad\xed\x95\x9c", "--source=web", "--serverid=7"}), screen));

    const auto window = screen.x.findWindow("Stonewake", kTimeoutMs);
    ASSERT_TRUE(window) << launcher.output();
    ASSERT_TRUE(launcher.waitForOutput("[LUA-print] main.lua ran", kTimeoutMs)) << launcher.output();
    screen.x.requestClose(*window);
    const auto code = launcher.wait(kTimeoutMs);
    ASSERT_TRUE(code) << launcher.output();
    EXPECT_EQ(0, *code) << launcher.output();

    const std::string output = launcher.output();
    EXPECT_NE(std::string::npos, output.find("launcher: game exited with 0")) << output;
    EXPECT_EQ(std::string::npos, output.find("SECRET")) << "the token reached the log";
    const std::vector<Record> records = recordsIn(output);
    ASSERT_EQ(2u, records.size()) << output;
    const std::u16string token = u"SECRET \x4E2D\xD55C";
    EXPECT_EQ(0u, records[0].wParam);
    EXPECT_EQ(2u, records[0].dwData);
    EXPECT_EQ(2056u, records[0].cbData);
    EXPECT_EQ(expectedPayload(2, token), records[0].data);
    EXPECT_EQ(0u, records[1].wParam);
    EXPECT_EQ(1u, records[1].dwData);
    EXPECT_EQ(2056u, records[1].cbData);
    EXPECT_EQ(expectedPayload(1, token), records[1].data);

    // init waits for the launcher's answer before it calls back.
    const size_t replied = output.find("launcher: replied", records[0].position);
    const size_t callback = output.find("[LUA-print] init callback");
    ASSERT_NE(std::string::npos, callback) << output;
    EXPECT_LT(replied, callback) << output;
    EXPECT_LT(callback, records[1].position) << output;
}

TEST(Launcher, HearsNothingWhenTheGameIsNotToldItsWindow)
{
    ProjectFiles files;
    files.versionJson = versionJson(102);
    files.mainLua = std::string(kInitScript) + "cc.Director:getInstance():endToLua()\n";
    TestProject project(files);
    OwnScreen screen;
    ASSERT_TRUE(screen.ready());
    ChildProcess launcher(launcherOptions({"--no-winid"}, projectArgs(project, {"--token=tok"}), screen));

    const auto code = launcher.wait(kTimeoutMs);
    ASSERT_TRUE(code) << launcher.output();
    EXPECT_EQ(0, *code) << launcher.output();
    const std::string output = launcher.output();
    EXPECT_NE(std::string::npos, output.find("[LUA-print] init callback")) << output;
    EXPECT_NE(std::string::npos, output.find("SdkChannel2144: no launcher window to tell")) << output;
    EXPECT_TRUE(recordsIn(output).empty()) << output;
}

// ---- Close rules ------------------------------------------------------------------------------

struct CloseCase
{
    const char* name;
    int channelId;
    std::vector<std::string> words;
    bool swallowed;
    std::string extraScript;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseRules : public testing::TestWithParam<CloseCase> {};

const char kCloseListener[] = R"lua(
local listener = cc.EventListenerCustom:create("WM_CLOSE", function() print("WM_CLOSE heard") end)
cc.Director:getInstance():getEventDispatcher():addEventListenerWithFixedPriority(listener, 1)
)lua";

TEST_P(CloseRules, FollowTheChannel)
{
    const CloseCase& c = GetParam();
    ProjectFiles files;
    files.versionJson = versionJson(c.channelId);
    files.mainLua = std::string(kCloseListener) + c.extraScript + "print('main.lua ran')\n";
    TestProject project(files);
    OwnScreen screen;
    ASSERT_TRUE(screen.ready());
    ChildProcess game(programOptions(projectArgs(project, c.words), screen.env()));
    const auto window = screen.x.findWindow("Stonewake", kTimeoutMs);
    ASSERT_TRUE(window) << game.output();
    ASSERT_TRUE(game.waitForOutput("[LUA-print] main.lua ran", kTimeoutMs)) << game.output();

    screen.x.requestClose(*window);
    if (!c.swallowed)
    {
        const auto code = game.wait(kTimeoutMs);
        ASSERT_TRUE(code) << game.output();
        EXPECT_EQ(0, *code) << game.output();
        EXPECT_EQ(std::string::npos, game.output().find("WM_CLOSE heard")) << game.output();
        return;
    }
    ASSERT_TRUE(game.waitForOutput("[LUA-print] WM_CLOSE heard", kTimeoutMs)) << game.output();
    // A second click finds the window still there and is heard once more.
    screen.x.requestClose(*window);
    ASSERT_TRUE(game.waitForOutput("[LUA-print] WM_CLOSE heard\n[LUA-print] WM_CLOSE heard", kTimeoutMs))
        << game.output();
    EXPECT_TRUE(game.running());
    EXPECT_TRUE(screen.x.exists(*window));
    game.kill();
}

// The id read again from a version.json that now says 2144, while the launch built no channel.
const char kBecome2144[] = R"lua(
local file = assert(io.open("version.json", "w"))
file:write('{"winSdkChannel":102}')
file:close()
cc.SdkHelper:getInstance():initVersionChannelId(".")
assert(cc.SdkHelper:getInstance():getWinSdkChannelId() == 102)
assert(cc.SdkHelper:getInstance():getSdkChannel() == nil)
)lua";

INSTANTIATE_TEST_SUITE_P(Channels, CloseRules, testing::Values(
    CloseCase{"QQ", 100, {"id=1"}, true, ""},
    CloseCase{"QQDWK", 103, {"id=1"}, true, ""},
    CloseCase{"360", 101, {"uid=1"}, false, ""},
    CloseCase{"2144WithoutLauncher", 102, {}, false, ""},
    CloseCase{"NoChannel", 0, {}, false, ""},
    CloseCase{"2144IdWithoutAChannel", 0, {}, false, kBecome2144}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
