// The program started for real on a project directory, seen from outside: its log, its window, its exit code.
#include <gtest/gtest.h>

#include <filesystem>

#include "host_fixture.h"
#include "x_window.h"
#include "xvfb_server.h"

using namespace swtest;

namespace {

// Limits one wait, not a whole test: a test that waits for the window, the output and the exit can
// take several times 20 seconds to fail.
const int kStartTimeoutMs = 20000;

// With options after the project directory, config.json is read from that directory but the
// project directory itself comes from the program's path; the window is what these cases check.
struct WindowCase
{
    // Ends up in the test's name through caseName, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    std::string name;
    // Empty keeps the config.json of ProjectFiles, which asks for 960x640 in landscape.
    std::string configJson;
    std::vector<std::string> extraArgs;
    // Given to the case's own X server, and expected back in the SCREEN DPI line.
    int dpi;
    // The size on the screen after scaling, not the configured one.
    int expectedWidth;
    int expectedHeight;
};

// GoogleTest puts this at the end of the full name, as in
// Sizes/HostWindow.OpensCentredWindowOfTheConfiguredSize/Default.
std::string caseName(const testing::TestParamInfo<WindowCase>& info) { return info.param.name; }

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowCase. Without it a failing case is printed as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class HostWindow : public testing::TestWithParam<WindowCase> {};

} // namespace

TEST(HostStartup, LogsStartUpInOrderAndExitsWithZeroWhenClosed)
{
    // Locals are destroyed in reverse order: the game before the server it draws on, and both
    // before the project folder. Keep the declarations in this order.
    TestProject project;
    XvfbServer server(96);
    ASSERT_TRUE(server.started());
    ChildProcess game(programOptions({project.dir()}, {{"DISPLAY", server.display()}}));
    XSession x(server.display());
    ASSERT_TRUE(x.connected());
    const auto window = x.findWindow("Stonewake", kStartTimeoutMs);
    ASSERT_TRUE(window) << game.output();
    // The close request waits for the script's line, since an earlier one could end the program
    // before the last expected lines are logged.
    ASSERT_TRUE(game.waitForOutput("[LUA-print] main.lua ran", kStartTimeoutMs)) << game.output();

    x.requestClose(*window);
    const auto code = game.wait(kStartTimeoutMs);
    // No value means the program did not end in time, which must be caught before the code is
    // read.
    ASSERT_TRUE(code) << game.output();
    EXPECT_EQ(0, *code) << game.output();

    const std::string dir = project.dir() + "/";
    const auto lines = linesContaining(game.output(), {"set project dir = ", "ConfigParser::readConfig--->>", "SCREEN DPI",
                                                       "    project dir: ", " startFile -> ", "main.lua ran"});
    // Order and repeats count. The project directory is set twice, and the first readConfig line
    // has an empty path, so it ends in the space after the arrow.
    const std::vector<std::string> expected = {
        "set project dir = " + project.dir(),
        "ConfigParser::readConfig--->> ",
        "ConfigParser::readConfig--->> " + dir + "config.json",
        "set project dir = " + project.dir(),
        "SCREEN DPI = 96, SCREEN SCALE = 1.00",
        "    project dir: " + dir,
        " startFile -> src/main.lua",
        "[LUA-print] main.lua ran",
    };
    EXPECT_EQ(expected, lines) << game.output();
}

// Runs once for each WindowCase. The size is compared with fixed numbers and the position with the
// real screen, so the cases do not depend on how large the server's screen is.
TEST_P(HostWindow, OpensCentredWindowOfTheConfiguredSize)
{
    const WindowCase& c = GetParam();
    ProjectFiles files;
    // An empty text must not be copied over the default, because TestProject would then write no
    // config.json at all.
    if (!c.configJson.empty())
        files.configJson = c.configJson;
    TestProject project(files);

    // A server of its own: the window is found by its title, and tests run side by side.
    XvfbServer server(c.dpi);
    ASSERT_TRUE(server.started());
    std::vector<std::string> args = {project.dir()};
    args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
    ChildProcess game(programOptions(args, {{"DISPLAY", server.display()}}));

    XSession x(server.display());
    ASSERT_TRUE(x.connected());
    const auto window = x.findWindow("Stonewake", kStartTimeoutMs);
    ASSERT_TRUE(window) << game.output();
    // The window can be found before start-up is through, so the geometry is read only after this
    // line.
    ASSERT_TRUE(game.waitForOutput(" startFile -> ", kStartTimeoutMs)) << game.output();
    const auto geometry = x.geometry(*window);
    ASSERT_TRUE(geometry);
    EXPECT_EQ(c.expectedWidth, geometry->width) << game.output();
    EXPECT_EQ(c.expectedHeight, geometry->height) << game.output();
    // On a screen 1280 wide, for instance, a window 960 wide must start at (1280 - 960) / 2 = 160.
    // The case with -position 100,50 goes through the same check.
    EXPECT_EQ((x.screenWidth() - c.expectedWidth) / 2, geometry->x);
    EXPECT_EQ((x.screenHeight() - c.expectedHeight) / 2, geometry->y);
    // The text stops before the scale's value, which differs between the cases.
    EXPECT_NE(std::string::npos, game.output().find("SCREEN DPI = " + std::to_string(c.dpi) + ", SCREEN SCALE = "));
    game.kill();
}

// With isLandscape false the configured 1280x720 opens as 720x1280. A scale of 0.5 turns 960x640
// into 480x320, and 1.5 turns it into 1440x960.
INSTANTIATE_TEST_SUITE_P(Sizes, HostWindow, testing::Values(
    WindowCase{"Default", "", {}, 96, 960, 640},
    WindowCase{"ResolutionOption", "", {"-resolution", "800x600"}, 96, 800, 600},
    WindowCase{"ConfigJsonSize", R"({"init_cfg":{"width":1280,"height":720}})", {}, 96, 1280, 720},
    WindowCase{"ConfigJsonPortrait", R"({"init_cfg":{"width":1280,"height":720,"isLandscape":false}})", {}, 96, 720, 1280},
    WindowCase{"OptionWinsOverConfigJson", R"({"init_cfg":{"width":1280,"height":720}})", {"-resolution", "640x480"}, 96, 640, 480},
    WindowCase{"PositionIsUndoneByCentring", "", {"-position", "100,50"}, 96, 960, 640},
    // At 144 dpi the frame is scaled 1.5 (by size with -retina-display, else by zoom, which the
    // configured frame scale of 1.0 then replaces).
    WindowCase{"RetinaAt144Dpi", "", {"-retina-display"}, 144, 1440, 960},
    WindowCase{"ZoomReplacedAt144Dpi", "", {}, 144, 960, 640},
    WindowCase{"ScaleOption", "", {"-scale", "0.5"}, 96, 480, 320}), caseName);

TEST(HostStartup, WithoutADisplayEndsWithExitCodeTwo)
{
    TestProject project;
    std::string output;
    // Both variables are given without a value, so that a desktop session in which the tests run
    // cannot lend the program a display.
    const int code = runToEnd(programOptions({project.dir()}, {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}),
                              kStartTimeoutMs, &output);
    EXPECT_EQ(2, code) << output;
    // The message shows that the window was the reason for the exit code.
    EXPECT_NE(std::string::npos, output.find("Cannot create the game window")) << output;
}

TEST(HostStartup, AbsurdFrameSizeEndsWithExitCodeTwo)
{
    TestProject project;
    std::string output;
    const int code = runToEnd(programOptions({project.dir(), "-resolution", "100000x100000"}), kStartTimeoutMs, &output);
    EXPECT_EQ(2, code) << output;
}

TEST(HostStartup, DebugLogFileIsCreatedEmptyInTheProjectDirectory)
{
    TestProject project;
    // Old text is put there first, so an empty file afterwards shows that this run emptied it.
    const std::string logPath = project.write("game.log", "left from an earlier run\n");
    XvfbServer server(96);
    ASSERT_TRUE(server.started());
    ChildProcess game(programOptions({"-workdir", project.dir(), "-write-debug-log", "game.log"},
                                     {{"DISPLAY", server.display()}}));
    ASSERT_TRUE(game.waitForOutput(" startFile -> ", kStartTimeoutMs)) << game.output();
    EXPECT_EQ("", readFile(logPath));
    // The bare name game.log is expected under the project directory, and the path appears twice,
    // the second time in brackets.
    EXPECT_NE(std::string::npos, game.output().find("    write debug log: " + project.dir() + "/game.log (" + project.dir() + "/game.log)"))
        << game.output();
    game.kill();
}

TEST(HostStartup, DebugLogFileThatCannotBeCreatedIsLoggedAndStartUpGoesOn)
{
    TestProject project;
    XvfbServer server(96);
    ASSERT_TRUE(server.started());
    // The parent folders do not exist, so creating the file fails whatever rights the user running
    // the tests has.
    const std::string missing = project.dir() + "/no/such/folder/game.log";
    ChildProcess game(programOptions({"-workdir", project.dir(), "-write-debug-log", missing},
                                     {{"DISPLAY", server.display()}}));
    // A line printed by the script itself proves that start-up went past the failed log file.
    ASSERT_TRUE(game.waitForOutput("[LUA-print] main.lua ran", kStartTimeoutMs)) << game.output();
    EXPECT_NE(std::string::npos, game.output().find("Cannot create debug log file " + missing)) << game.output();
    game.kill();
}

TEST(HostStartup, EntryScriptReachesTheHostUtilities)
{
    ProjectFiles files;
    // The encoded text has 11 bytes, two more than a multiple of three, so its Base64 ends in one
    // "=" and the escaping of the padding is tested too. The call to endToLua ends the program
    // from the script, which lets runToEnd return with an exit code instead of running into the
    // time limit.
    files.mainLua = "print('b64=' .. cc.AppHepler:base_encode('Stonewake?>', true))\n"
                    "print('mac=' .. cc.AppHepler:getMacAddress())\n"
                    "cc.Director:getInstance():endToLua()\n";
    TestProject project(files);
    XvfbServer server(96);
    ASSERT_TRUE(server.started());
    std::string output;
    const int code = runToEnd(programOptions({project.dir()}, {{"DISPLAY", server.display()}}), kStartTimeoutMs, &output);
    EXPECT_EQ(0, code) << output;
    // "Stonewake?>" in Base64 is "U3RvbmV3YWtlPz4=", escaped for URLs.
    EXPECT_NE(std::string::npos, output.find("[LUA-print] b64=U3RvbmV3YWtlPz4_c")) << output;
    // Only the prefix is checked, as the address depends on the machine.
    EXPECT_NE(std::string::npos, output.find("[LUA-print] mac=")) << output;
}

TEST(HostStartup, WithoutArgumentsTheProjectIsAboveTheProgramsRuntimeFolder)
{
    ProjectFiles files;
    files.mainLua = "print('main.lua ran')\ncc.Director:getInstance():endToLua()\n";
    TestProject project(files);
    // The program path as the command line gives it decides, not the file it resolves to.
    const std::string program = project.dir() + "/runtime/linux/stonewake";
    std::filesystem::create_directories(project.dir() + "/runtime/linux");
    // The link gives the program a path inside the project: the part before "/runtime" is the
    // project directory, while the file it points to lies elsewhere.
    std::filesystem::create_symlink(SW_PROGRAM, program);

    XvfbServer server(96);
    ASSERT_TRUE(server.started());
    ChildProcess::Options options = programOptions({}, {{"DISPLAY", server.display()}});
    // programOptions has put SW_PROGRAM first, so that entry is replaced. No argument follows,
    // which leaves this path as the only hint to the project.
    options.args[0] = program;
    std::string output;
    const int code = runToEnd(options, kStartTimeoutMs, &output);
    EXPECT_EQ(0, code) << output;
    // The line end in the searched text pins the end of the path, so a longer one such as the
    // runtime folder would not pass.
    EXPECT_NE(std::string::npos, output.find("set project dir = " + project.dir() + "\n")) << output;
    EXPECT_NE(std::string::npos, output.find("    project dir: " + project.dir() + "/\n")) << output;
    EXPECT_NE(std::string::npos, output.find("[LUA-print] main.lua ran")) << output;
}

// A launcher's secret word never shows in clear, not even where it became the project directory
// and so part of every path the host logs.
TEST(HostStartup, LauncherSecretsAreMaskedInEveryLine)
{
    struct Case
    {
        std::vector<std::string> args;
        std::string secret;
    };
    TempDir dir;
    const ProjectFiles files;
    // One folder is itself named like an option with a secret, so that the first case can start a
    // real project from it.
    for (const std::string project : {"--token=Sekr1t", "plain"})
    {
        dir.write(project + "/config.json", files.configJson);
        dir.write(project + "/version.json", files.versionJson);
        dir.write(project + "/src/main.lua", "print('main.lua ran')\ncc.Director:getInstance():endToLua()\n");
    }
    // The first case passes a single argument, which is taken as the project folder. The second
    // names the project with -workdir and carries secrets in the values of two other options.
    const Case cases[] = {
        {{"--token=Sekr1t"}, "Sekr1t"},
        {{"-workdir", dir.path() + "/plain", "-listen", "key=L1sten", "-search-path", "pfkey=PfS3cret;x"}, "L1sten"},
    };
    XvfbServer server(96);
    ASSERT_TRUE(server.started());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.front());
        ChildProcess::Options options = programOptions(c.args, {{"DISPLAY", server.display()}});
        // The first case's folder name is relative, so the program has to start in the folder that
        // holds it.
        options.workingDirectory = dir.path();
        std::string output;
        EXPECT_EQ(0, runToEnd(options, kStartTimeoutMs, &output)) << output;
        // The script can run only if the real, unmasked path was used to find it: masking may
        // change the log but not the path.
        EXPECT_NE(std::string::npos, output.find("[LUA-print] main.lua ran")) << output;
        EXPECT_EQ(std::string::npos, output.find(c.secret)) << output;
        // Looks for the second secret of the second case. The first case does not pass this word.
        EXPECT_EQ(std::string::npos, output.find("PfS3cret")) << output;
    }
}

// A project folder with non-ASCII characters is found as it is named (UTF-8, as Linux names it).
TEST(HostStartup, NonAsciiProjectDirectoryStarts)
{
    TempDir dir;
    // The escapes fix the UTF-8 bytes whatever encoding the source is compiled in. A hex escape
    // runs on as long as hex digits follow, so a changed name must not put a letter from a to f
    // straight after one. The space also checks that the path stays one argument.
    const std::string project = dir.path() + "/\xE6\xB8\xB8\xE6\x88\x8F \xC3\xA9t\xC3\xA9";  // "游戏 été"
    const ProjectFiles files;
    dir.write("\xE6\xB8\xB8\xE6\x88\x8F \xC3\xA9t\xC3\xA9/config.json", files.configJson);
    dir.write("\xE6\xB8\xB8\xE6\x88\x8F \xC3\xA9t\xC3\xA9/version.json", files.versionJson);
    dir.write("\xE6\xB8\xB8\xE6\x88\x8F \xC3\xA9t\xC3\xA9/src/main.lua",
              "print('main.lua ran')\ncc.Director:getInstance():endToLua()\n");
    XvfbServer server(96);
    ASSERT_TRUE(server.started());
    // The same folder is named in both ways the host accepts here: as the only argument and
    // through -workdir.
    for (const std::vector<std::string>& args : {std::vector<std::string>{project}, {"-workdir", project}})
    {
        SCOPED_TRACE(args.front());
        std::string output;
        EXPECT_EQ(0, runToEnd(programOptions(args, {{"DISPLAY", server.display()}}), kStartTimeoutMs, &output)) << output;
        EXPECT_NE(std::string::npos, output.find("    project dir: " + project + "/\n")) << output;
        EXPECT_NE(std::string::npos, output.find("[LUA-print] main.lua ran")) << output;
    }
}

// A folder typed at a shell, relative to the current one, is the project folder: its config.json
// sizes the window and the search paths name it once.
TEST(HostStartup, RelativeProjectFolderIsTakenFromTheCurrentFolder)
{
    TempDir dir;
    const ProjectFiles files;
    dir.write("games/mygame/config.json", R"({"init_cfg":{"width":800,"height":600}})");
    dir.write("games/mygame/version.json", files.versionJson);
    dir.write("games/mygame/src/main.lua", files.mainLua);
    // Ends in a slash because the host logs the folder that way, and the expected lines below are
    // built from it.
    const std::string project = dir.path() + "/games/mygame/";
    XvfbServer server(96);
    ASSERT_TRUE(server.started());
    // The second form checks that "./" is gone from the logged paths. Its scale of 1 leaves the
    // window at 800x600.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"mygame"}, {"-workdir", "./mygame", "-scale", "1"}})
    {
        SCOPED_TRACE(args.front());
        ChildProcess::Options options = programOptions(args, {{"DISPLAY", server.display()}});
        // Starting one level below the temporary folder makes "mygame" resolve to games/mygame.
        options.workingDirectory = dir.path() + "/games";
        ChildProcess game(options);
        XSession x(server.display());
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(game.waitForOutput("[LUA-print] main.lua ran", kStartTimeoutMs)) << game.output();
        const auto window = x.findWindow("Stonewake", kStartTimeoutMs);
        ASSERT_TRUE(window) << game.output();
        const auto geometry = x.geometry(*window);
        ASSERT_TRUE(geometry);
        // No option gives a size here, so 800x600 shows that this folder's config.json was read.
        EXPECT_EQ(800, geometry->width) << game.output();
        EXPECT_EQ(600, geometry->height) << game.output();
        // The slash after the arrow skips the readConfig line with an empty path. The temporary
        // folder in the second text keeps search paths outside it from counting.
        const auto lines = linesContaining(game.output(), {"ConfigParser::readConfig--->> /", "search path -> " + dir.path()});
        const std::vector<std::string> expected = {
            "ConfigParser::readConfig--->> " + project + "config.json",
            "search path -> " + project,
        };
        EXPECT_EQ(expected, lines) << game.output();
        game.kill();
    }
}

// A project folder that is not there, or holds no entry script, is named plainly; the window
// still opens and the program goes on.
TEST(HostStartup, MissingProjectFolderOrEntryScriptIsLogged)
{
    TempDir dir;
    // The folder exists and has a config.json but no src/main.lua, which sets it apart from the
    // first case, where the folder itself is absent.
    dir.write("empty/config.json", "{}");
    const struct
    {
        std::string folder;
        // The host's message shows the folder with a slash added, unlike the argument above.
        std::string line;
    } cases[] = {
        {dir.path() + "/nothere", "project folder \"" + dir.path() + "/nothere/\" does not exist"},
        {dir.path() + "/empty", "project folder \"" + dir.path() + "/empty/\" holds no entry script \"src/main.lua\""},
    };
    XvfbServer server(96);
    ASSERT_TRUE(server.started());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.folder);
        ChildProcess game(programOptions({c.folder}, {{"DISPLAY", server.display()}}));
        // Both cases get here, since the script cannot be read whether the folder or just the file
        // is absent. The output is examined only after this line.
        ASSERT_TRUE(game.waitForOutput("cannot read script file \"src/main.lua\"", kStartTimeoutMs)) << game.output();
        // The text is the start of both messages, so a count of one also rules out that an absent
        // folder is reported a second time for its entry script.
        EXPECT_EQ(1u, linesContaining(game.output(), {"project folder \""}).size()) << game.output();
        EXPECT_NE(std::string::npos, game.output().find(c.line + "\n")) << game.output();
        XSession x(server.display());
        EXPECT_TRUE(x.findWindow("Stonewake", kStartTimeoutMs)) << game.output();
        // Checked after the window is found, so a program that opens it and then gives up over the
        // script would fail.
        EXPECT_TRUE(game.running()) << game.output();
        game.kill();
    }
}
