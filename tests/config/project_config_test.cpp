// ProjectConfig: command-line options, path normalisation, the log lines and the dump.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ProjectConfig.h"
#include "cocos2d/test_seams.h"
#include "cocostudio/LocalizationManager.h"
#include "temp_dir.h"

namespace {

const char kProgram[] = "/opt/stonewake/game";

// Puts the program path in front, since the parser expects argv order and logs that first element
// like an argument.
std::vector<std::string> commandLine(std::vector<std::string> args)
{
    args.insert(args.begin(), kProgram);
    return args;
}

std::string text(float value)
{
    char buffer[32];
    // %g drops trailing zeros and a bare point: 960.0 becomes "960" and 1.5 stays "1.5", so
    // expected values in the tables stay short.
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// "3:a||b" for {"a", "", "b"}: the count keeps {""} apart from {}.
std::string list(const std::vector<std::string>& items)
{
    std::string joined = std::to_string(items.size()) + ":";
    // The separator goes before each item but the first, so an empty first item still shows: {"",
    // "x"} gives "2:|x".
    for (size_t i = 0; i < items.size(); ++i) joined += (i ? "|" : "") + items[i];
    return joined;
}

// Every field the record exposes, rendered, so a case can state exactly what it changes.
using Fields = std::map<std::string, std::string>;

Fields fieldsOf(const ProjectConfig& config)
{
    return {
        {"projectDir", config.getProjectDir()},
        {"scriptFile", config.getScriptFile()},
        {"writablePath", config.getWritablePath()},
        {"writableRealPath", config.getWritableRealPath()},
        {"frameSize", text(config.getFrameSize().width) + "x" + text(config.getFrameSize().height)},
        {"frameScale", text(config.getFrameScale())},
        {"showConsole", std::to_string(config.isShowConsole())},
        {"writeDebugLog", std::to_string(config.isWriteDebugLogToFile())},
        {"debugLogFilePath", config.getDebugLogFilePath()},
        {"windowOffset", text(config.getWindowOffset().x) + "," + text(config.getWindowOffset().y)},
        {"debuggerType", std::to_string(config.getDebuggerType())},
        {"appMenu", std::to_string(config.isAppMenu())},
        {"resizeWindow", std::to_string(config.isResizeWindow())},
        {"retinaDisplay", std::to_string(config.isRetinaDisplay())},
        {"consolePort", std::to_string(config.getConsolePort())},
        {"fileUploadPort", std::to_string(config.getFileUploadPort())},
        {"bindAddress", config.getBindAddress()},
        {"searchPaths", list(config.getSearchPath())},
        {"firstSearchPaths", list(config.getFirstSearchPath())},
    };
}

// Computed once, before main runs, from an untouched record. The defaults are not spelled out
// here; DumpWritesTheDefaults pins the ones that the dump prints.
const Fields kDefaults = fieldsOf(ProjectConfig());

Fields defaultsWith(const Fields& changes)
{
    Fields expected = kDefaults;
    for (const auto& [field, value] : changes)
    {
        // operator[] would quietly add a misspelt field; this check names it instead.
        EXPECT_TRUE(expected.count(field)) << "no field " << field;
        expected[field] = value;
    }
    return expected;
}

// After "-workdir /game" (project dir, both macro paths, the debug log beside the project).
const Fields kGameDir = {
    {"projectDir", "/game/"},
    {"writablePath", "$(PROJDIR)/"},
    {"writableRealPath", "/game/"},
    {"scriptFile", "$(PROJDIR)/"},
    {"debugLogFilePath", "/game/debug.log"},
};

// Lays a case's changes over the /game fields, so the case's value wins: a new writablePath
// replaces "$(PROJDIR)/" while projectDir stays. Names are not checked here; defaultsWith does
// that when the case runs.
Fields gameDirWith(const Fields& changes)
{
    Fields merged = kGameDir;
    for (const auto& [field, value] : changes) merged[field] = value;
    return merged;
}

// One command line and the complete set of fields that must differ afterwards. An empty set says
// that the options were ignored, refused or ended at a default.
struct OptionCase
{
    std::vector<std::string> args;  // after the program path
    Fields changes;                 // against the defaults
};

// Option names match whole and by case, so -Landscape does nothing. $(PROJDIR) replaces the
// project path at a directory boundary: with /game, /game/save turns into $(PROJDIR)/save/ but
// /gamesave stays. Numbers may carry trailing junk, yet must fit: 4294967297 would wrap to 1 in 32
// bits and is refused. A bad resolution drops both sides, while an unreadable x in a position
// counts as 0 and y is kept. Lists split at ";" and lose one trailing empty piece: "a;;b;" gives
// three entries. A repeated list option replaces the earlier list.
const OptionCase kOptionCases[] = {
    {{}, {}},
    {{"-unknown", "-Landscape", "--workdir", "/x"}, {}},

    // Project directory and the paths kept relative to it.
    {{"-workdir", "/game"}, kGameDir},
    {{"-workdir", "/game/"}, kGameDir},
    {{"-workdir", "\\game\\sub"},
     {{"projectDir", "/game/sub/"}, {"writablePath", "$(PROJDIR)/"}, {"writableRealPath", "/game/sub/"},
      {"scriptFile", "$(PROJDIR)/"}, {"debugLogFilePath", "/game/sub/debug.log"}}},
    {{"-workdir", "/game", "-writable-path", "/game/save"},
     gameDirWith({{"writablePath", "$(PROJDIR)/save/"}, {"writableRealPath", "/game/save/"}})},
    {{"-workdir", "/game", "-writable-path", "\\data"},
     gameDirWith({{"writablePath", "/data/"}, {"writableRealPath", "/data/"}})},
    {{"-workdir", "/game", "-writable-path", "/gamesave"},
     gameDirWith({{"writablePath", "/gamesave/"}, {"writableRealPath", "/gamesave/"}})},
    {{"-workdir", "/game", "-writable-path", "save"},
     gameDirWith({{"writablePath", "$(PROJDIR)/save/"}, {"writableRealPath", "/game/save/"}})},
    {{"-writable-path", "/data", "-workdir", "/game"},
     gameDirWith({{"writablePath", "/data/"}, {"writableRealPath", "/data/"}})},
    {{"-workdir", "/game", "-entry", "/game/src/main.lua"}, gameDirWith({{"scriptFile", "$(PROJDIR)/src/main.lua"}})},
    {{"-workdir", "/game", "-entry", "/other/main.lua"}, gameDirWith({{"scriptFile", "/other/main.lua"}})},
    {{"-entry", "src\\app.lua"}, {{"scriptFile", "$(PROJDIR)/src/app.lua"}, {"writablePath", "$(PROJDIR)/"}}},
    // A value is taken whatever it looks like.
    {{"-writable-path", "-portrait"},
     {{"writablePath", "$(PROJDIR)/-portrait/"}, {"writableRealPath", "-portrait/"}, {"scriptFile", "$(PROJDIR)/"}}},

    // Frame size and orientation.
    {{"-portrait"}, {{"frameSize", "640x960"}}},
    {{"-portrait", "-landscape"}, {{"frameSize", "960x640"}}},
    {{"-resolution", "1280x720"}, {{"frameSize", "1280x720"}}},
    {{"-resolution", " 800x600junk"}, {{"frameSize", "800x600"}}},
    {{"-resolution", "1280X720"}, {}},
    {{"-resolution", "x720"}, {}},
    {{"-resolution", "0x720"}, {}},
    {{"-resolution", "1280x-720"}, {}},
    {{"-resolution", "wide x tall"}, {}},
    {{"-resolution", "99999999999x720"}, {}},
    {{"-resolution", "1280x4294967297"}, {}},

    // Frame scale.
    {{"-scale", "1.5"}, {{"frameScale", "1.5"}}},
    {{"-scale", "2.5x"}, {{"frameScale", "2.5"}}},
    {{"-scale", "0"}, {}},
    {{"-scale", "-2"}, {}},
    {{"-scale", "big"}, {}},
    {{"-scale", "1e300"}, {}},
    {{"-scale", "1e400"}, {}},
    {{"-scale", "inf"}, {}},
    {{"-scale", "nan"}, {}},

    // Window position.
    {{"-position", "100,50"}, {{"windowOffset", "100,50"}}},
    {{"-position", "0,300"}, {{"windowOffset", "0,300"}}},
    {{"-position", "-20,7px"}, {{"windowOffset", "-20,7"}}},
    {{"-position", "left,7"}, {{"windowOffset", "0,7"}}},
    {{"-position", "99999999999,5"}, {{"windowOffset", "0,5"}}},
    {{"-position", ",50"}, {}},
    {{"-position", "100;50"}, {}},

    // Debug log file.
    {{"-workdir", "/game", "-write-debug-log", "run.log"},
     gameDirWith({{"writeDebugLog", "1"}, {"debugLogFilePath", "/game/run.log"}})},
    {{"-write-debug-log", "/var/log/run.log"}, {{"writeDebugLog", "1"}, {"debugLogFilePath", "/var/log/run.log"}}},

    // Options the running program does not act on.
    {{"-console", "disable"}, {{"showConsole", "0"}}},
    {{"-console", "disable", "-console", "enable"}, {}},
    {{"-debugger", "codeide"}, {{"debuggerType", "2"}}},
    {{"-debugger", "studio"}, {{"debuggerType", "3"}}},
    {{"-debugger", "ldt"}, {}},
    {{"-app-menu"}, {}},
    {{"-resize-window"}, {{"resizeWindow", "1"}}},
    {{"-retina-display"}, {{"retinaDisplay", "1"}}},
    {{"-listen", "127.0.0.1"}, {{"bindAddress", "127.0.0.1"}}},
    {{"-port", "-portrait"}, {{"frameSize", "640x960"}}},

    // Search path lists.
    {{"-search-path", "a;;b;"}, {{"searchPaths", "3:a||b"}}},
    {{"-search-path", ";"}, {{"searchPaths", "1:"}}},
    {{"-search-path", ";x"}, {{"searchPaths", "2:|x"}}},
    {{"-search-path", "a", "-search-path", ""}, {}},
    {{"-first-search-path", "/x;/y"}, {{"firstSearchPaths", "2:/x|/y"}}},

    // An option that wants a value and stands last ends the parsing.
    {{"-portrait", "-workdir"}, {{"frameSize", "640x960"}}},
    {{"-search-path"}, {}},
    {{"-first-search-path"}, {}},
    {{"-resolution"}, {}},
    {{"-scale"}, {}},
    {{"-write-debug-log"}, {}},
};

std::vector<std::string> logLinesOf(const std::vector<std::string>& args)
{
    // The capture exists before the record, so lines written during construction would be returned
    // too.
    cocos2d::seams::LogCapture capture;
    ProjectConfig config;
    config.parseCommandLine(commandLine(args));
    return capture.lines();
}

// Takes a finished record, so the lines of parsing and of the setters are not mixed into the dump.
std::vector<std::string> dumpOf(const ProjectConfig& config)
{
    cocos2d::seams::LogCapture capture;
    config.dump();
    return capture.lines();
}

}  // namespace

TEST(config, CommandLineOptionsSetTheirFields)
{
    for (const OptionCase& c : kOptionCases)
    {
        std::string name;
        // Quotes make empty arguments and leading blanks visible in the failure text, as in
        // '-search-path' ''.
        for (const std::string& arg : c.args) name += "'" + arg + "' ";
        SCOPED_TRACE(name);

        ProjectConfig config;
        config.parseCommandLine(commandLine(c.args));
        // Compares the whole record, so a case also fails when an option touches a field that the
        // case does not list.
        EXPECT_EQ(fieldsOf(config), defaultsWith(c.changes));
    }
}

TEST(config, EveryExaminedArgumentIsLoggedButNoValue)
{
    EXPECT_EQ(logLinesOf({}), (std::vector<std::string>{"start arg = /opt/stonewake/game"}));

    EXPECT_EQ(logLinesOf({"-port", "6010", "-landscape"}),
              (std::vector<std::string>{"start arg = /opt/stonewake/game", "start arg = -port", "TODO:",
                                        "start arg = 6010", "start arg = -landscape"}));

    // The project directory is logged as passed, before it is normalised.
    EXPECT_EQ(logLinesOf({"-workdir", "\\game/sub", "-listen", "0.0.0.0"}),
              (std::vector<std::string>{"start arg = /opt/stonewake/game", "start arg = -workdir",
                                        "set project dir = \\game/sub", "start arg = -listen"}));
}

TEST(config, LauncherSecretsAreMaskedInTheStartArgLines)
{
    // A word is masked when it starts with one of the secret names directly followed by = or a
    // colon. The separator stays and the rest of the word goes, blanks included. keyboard= fails
    // the rule because "board" stands before the sign, and mykey= because the name is not at the
    // start.
    const std::pair<std::string, std::string> cases[] = {
        {"key=9f8e7d6c", "start arg = key=***"},
        {"key:9f8e7d6c", "start arg = key:***"},
        {"pfkey=a1b2c3", "start arg = pfkey=***"},
        {"auth_key=s3cr3t", "start arg = auth_key=***"},
        {"--token=T0KEN with blank", "start arg = --token=***"},
        {"--token:T0KEN", "start arg = --token:***"},
        // Nothing to hide, or not a secret key at the start of the word.
        {"key=", "start arg = key="},
        {"id=42", "start arg = id=42"},
        {"port=8000", "start arg = port=8000"},
        {"keyboard=azerty", "start arg = keyboard=azerty"},
        {"mykey=1", "start arg = mykey=1"},
        {"--winid=77", "start arg = --winid=77"},
    };
    for (const auto& [arg, line] : cases)
    {
        SCOPED_TRACE(arg);
        const std::vector<std::string> lines = logLinesOf({arg});
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], line);
    }

    // A secret among the options is masked, the options around it still apply.
    cocos2d::seams::LogCapture capture;
    ProjectConfig config;
    config.parseCommandLine(commandLine({"id=1", "key=9f8e7d6c", "-portrait", "pfkey=a1b2c3"}));
    // Searched over the lines of the whole parse, so a copy of the value in a line other than
    // start arg would also be caught.
    EXPECT_FALSE(capture.contains("9f8e7d6c"));
    EXPECT_FALSE(capture.contains("a1b2c3"));
    EXPECT_EQ(config.getFrameSize(), cocos2d::Size(640, 960));

    // A lone secret word that became the project directory stays hidden in the paths built on it.
    capture.clear();
    ProjectConfig lone;
    lone.parseCommandLine(commandLine({"--token=T0k/en", "-listen", "auth_key:L1st", "-write-debug-log", "d.log"}));
    // Order matters: the parse remembers which texts are secret, and setProjectDir and dump then
    // mask them by that memory. T0k/en holds a slash, so splitting it as a path must not expose a
    // part of it. L1st is the value of -listen and gets no start arg line, yet is remembered as
    // well.
    lone.setProjectDir("--token=T0k/en");
    lone.dump();
    for (const std::string& line : capture.lines())
    {
        EXPECT_EQ(line.find("T0k"), std::string::npos) << line;
        EXPECT_EQ(line.find("L1st"), std::string::npos) << line;
    }
    EXPECT_TRUE(capture.contains("set project dir = --token=***"));
    EXPECT_TRUE(capture.contains("    project dir: --token=***"));
    EXPECT_TRUE(capture.contains("    listen: auth_key:***"));
}

// The secrets are those of the command line parsed last: parsing many never piles them up.
TEST(config, EachCommandLineReplacesTheRememberedSecrets)
{
    // Each round parses a different secret, S0x to S999x, and its record is destroyed at the end
    // of the round.
    for (int i = 0; i < 1000; ++i)
    {
        ProjectConfig config;
        config.parseCommandLine({"/opt/stonewake/game", "pfkey=S" + std::to_string(i) + "x"});
    }
    cocos2d::seams::LogCapture capture;
    ProjectConfig config;
    // This record has parsed nothing, so the secrets it masks with are shared between records.
    // Just the last, S999x, is hidden; S998x from the parse before it appears unmasked, which
    // shows the replacement.
    config.setProjectDir("/games/S998x/S999x");
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"set project dir = /games/S998x/***"});
}

TEST(config, DumpWritesTheDefaults)
{
    // Without a writable path the dump shows "-", while other unset texts print as nothing; the
    // scale has two decimals. The closing "\n\n" is one log line of its own.
    EXPECT_EQ(dumpOf(ProjectConfig()), (std::vector<std::string>{
                                           "Project Config:",
                                           "    project dir: ",
                                           "    writable path: -",
                                           "    script file: ",
                                           "    frame size: 960 x 640",
                                           "    frame scale: 1.00",
                                           "    show console: YES",
                                           "    write debug log: NO ()",
                                           "    listen: ",
                                           "    debugger: none",
                                           "    add searching path:",
                                           "\n\n",
                                       }));
}

TEST(config, DumpWritesTheParsedSettings)
{
    ProjectConfig config;
    // The relative run.log is resolved against /game/ from the -workdir before it. With a log file
    // set, the dump prints its path where the default prints NO. The empty middle entry of
    // src;;res keeps a line of its own, with just the indent.
    config.parseCommandLine(commandLine({"-workdir", "/game", "-write-debug-log", "run.log", "-console", "disable",
                                         "-listen", "0.0.0.0:6050", "-debugger", "studio", "-search-path", "src;;res",
                                         "-resolution", "1280x720", "-scale", "1.5"}));
    EXPECT_EQ(dumpOf(config), (std::vector<std::string>{
                                  "Project Config:",
                                  "    project dir: /game/",
                                  "    writable path: $(PROJDIR)/",
                                  "    script file: $(PROJDIR)/",
                                  "    frame size: 1280 x 720",
                                  "    frame scale: 1.50",
                                  "    show console: NO",
                                  "    write debug log: /game/run.log (/game/run.log)",
                                  "    listen: 0.0.0.0:6050",
                                  "    debugger: Cocos Studio",
                                  "    add searching path:",
                                  "        src",
                                  "        ",
                                  "        res",
                                  "\n\n",
                              }));

    // 0 and 4 lie outside the named types 1..3 and print as none, so an unknown number still gives
    // a complete dump.
    const std::pair<int, std::string> debuggers[] = {{0, "    debugger: none"},
                                                     {1, "    debugger: Eclipse LDT"},
                                                     {2, "    debugger: Cocos Code IDE"},
                                                     {3, "    debugger: Cocos Studio"},
                                                     {4, "    debugger: none"}};
    for (const auto& [type, line] : debuggers)
    {
        config.setDebuggerType(type);
        // Entry 9, counted from 0, is the debugger line: the heading and eight fixed lines stand
        // before it, and the search paths, whose number varies, come after.
        EXPECT_EQ(dumpOf(config).at(9), line);
    }
}

TEST(config, FrameSettersRefuseWhatIsNoSizeOrScale)
{
    ProjectConfig config;
    config.setFrameSize(cocos2d::Size(0, 480));
    // One bad side refuses the whole size: the valid 800 is not taken, and 960 by 640 remains.
    config.setFrameSize(cocos2d::Size(800, -1));
    EXPECT_EQ(config.getFrameSize(), cocos2d::Size(960, 640));
    config.setFrameScale(0);
    config.setFrameScale(-1.5f);
    EXPECT_EQ(config.getFrameScale(), 1.0f);

    // Square frames are neither landscape nor portrait and no orientation change swaps them.
    config.setFrameSize(cocos2d::Size(700, 700));
    EXPECT_FALSE(config.isLandscapeFrame());
    EXPECT_FALSE(config.isPortraitFrame());
    config.changeFrameOrientationToLandscape();
    config.changeFrameOrientationToPortait();
    EXPECT_EQ(config.getFrameSize(), cocos2d::Size(700, 700));

    config.setFrameSize(cocos2d::Size(640, 960));
    // 640 by 960 is portrait, so the call exchanges the sides; turning back gives the first size
    // again.
    config.changeFrameOrientationToLandscape();
    EXPECT_EQ(config.getFrameSize(), cocos2d::Size(960, 640));
    EXPECT_TRUE(config.isLandscapeFrame());
    config.changeFrameOrientationToPortait();
    EXPECT_EQ(config.getFrameSize(), cocos2d::Size(640, 960));
    EXPECT_TRUE(config.isPortraitFrame());
}

TEST(config, LanguageDataPathLoadsTheManagerByExtension)
{
    swtest::TempDir dir;
    const std::string json = dir.write("texts.json", R"({"greeting": "hello"})");
    // The binary form starts with this tag and holds length-prefixed texts; the lengths must match
    // the bytes that follow, 8 for greeting and 5 for salut.
    std::string bin("SWLB", 4);
    // Appends the lowest byte first, so 8 becomes 08 00 00 00.
    auto addUint32 = [&bin](uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bin.push_back(static_cast<char>((value >> shift) & 0xFF));
    };
    addUint32(1);
    addUint32(8);
    bin += "greeting";
    addUint32(5);
    bin += "salut";
    // Upper-case ".JSON" is not the JSON form.
    const std::string binary = dir.write("texts.JSON", bin);

    ProjectConfig config;
    // The parse itself loads the texts and selects the current manager. That choice is not kept in
    // the record alone: it is read back through LocalizationHelper's static functions.
    config.parseCommandLine(commandLine({"-language-data-path", json}));
    EXPECT_EQ(cocostudio::LocalizationHelper::getCurrentManager(), cocostudio::JsonLocalizationManager::getInstance());
    EXPECT_FALSE(cocostudio::LocalizationHelper::isBinManager());
    EXPECT_EQ(cocostudio::LocalizationHelper::getCurrentManager()->getLocalizationString("greeting"), "hello");

    // The same record switches managers on a second parse. The texts differ, hello and salut, so
    // the lookup shows which file answered.
    config.parseCommandLine(commandLine({"-language-data-path", binary}));
    EXPECT_EQ(cocostudio::LocalizationHelper::getCurrentManager(), cocostudio::BinLocalizationManager::getInstance());
    EXPECT_TRUE(cocostudio::LocalizationHelper::isBinManager());
    EXPECT_EQ(cocostudio::LocalizationHelper::getCurrentManager()->getLocalizationString("greeting"), "salut");
}
