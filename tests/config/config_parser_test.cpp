// ConfigParser: the config.json rules, failed reads, and how the host combines file and options.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

#include "ConfigParser.h"
#include "ProjectConfig.h"
#include "cocos2d/test_seams.h"
#include "temp_dir.h"

namespace {

using Fields = std::map<std::string, std::string>;

std::string sizeText(const cocos2d::Size& size)
{
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

// Renders the parser's state as text so two states compare as one map. Flags become "1" or "0",
// and each screen ends with ";", so the list shows order and count and an empty list is the empty
// string.
Fields fieldsOf(const ConfigParser& parser)
{
    std::string screens;
    for (int i = 0; i < parser.getScreenSizeCount(); ++i)
    {
        const SimulatorScreenSize& screen = parser.getScreenSize(i);
        screens += screen.title + "=" + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ";";
    }
    return {
        {"initViewSize", sizeText(parser.getInitViewSize())},
        {"initViewName", parser.getInitViewName()},
        {"entryFile", parser.getEntryFile()},
        {"landscape", std::to_string(parser.isLanscape())},
        {"windowTop", std::to_string(parser.isWindowTop())},
        {"consolePort", std::to_string(parser.getConsolePort())},
        {"uploadPort", std::to_string(parser.getUploadPort())},
        {"debugPort", std::to_string(parser.getDebugPort())},
        {"screenSizes", screens},
    };
}

Fields defaultsWith(const Fields& changes)
{
    // Defaults come from a fresh parser, so cases state just what a file changes. A misspelt field
    // adds an entry that fieldsOf does not produce, and the comparison fails.
    Fields expected = fieldsOf(ConfigParser());
    for (const auto& [field, value] : changes) expected[field] = value;
    return expected;
}

// One config.json text and the fields it must change; an empty changes map says the file leaves
// the defaults alone.
struct FileCase
{
    const char* name;
    const char* json;
    Fields changes;
};

// Width and height count as a pair: a missing or mistyped one drops both. The pair is stored
// larger side first whatever isLandscape says, so 640 by 960 becomes 960x640 and 0 by 720 becomes
// 720x0. Ports must lie in 1..65535; 4294967296 would wrap to 0 and 4294967295 to -1 in a signed
// 32-bit value. Sizes end at 2147483647, the largest such value. A bad screen entry is skipped
// alone, and the good ones after it still count.
const FileCase kFileCases[] = {
    {"every key",
     R"({"init_cfg": {"width": 1280, "height": 720, "name": "demo", "isLandscape": false, "entry": "src/app.lua",
                      "consolePort": 7000, "debugPort": 7001, "uploadPort": 7002, "isWindowTop": true},
         "simulator_screen_size": [{"title": "Phone", "width": 640, "height": 960},
                                   {"title": "Tablet", "width": 1024, "height": 768}]})",
     {{"initViewSize", "1280x720"}, {"initViewName", "demo"}, {"landscape", "0"}, {"entryFile", "src/app.lua"},
      {"consolePort", "7000"}, {"debugPort", "7001"}, {"uploadPort", "7002"}, {"windowTop", "1"},
      {"screenSizes", "Phone=640x960;Tablet=1024x768;"}}},
    {"portrait size is stored wide", R"({"init_cfg": {"width": 640, "height": 960}})", {{"initViewSize", "960x640"}}},
    {"zero width is taken", R"({"init_cfg": {"width": 0, "height": 720}})", {{"initViewSize", "720x0"}}},
    {"width alone", R"({"init_cfg": {"width": 1280}})", {}},
    {"wrong types",
     R"({"init_cfg": {"width": "1280", "height": 720, "name": 5, "isLandscape": "false", "entry": null,
                      "consolePort": "7000", "debugPort": true, "isWindowTop": 1}})",
     {}},
    {"fractions and negatives", R"({"init_cfg": {"width": 1280.5, "height": 720, "uploadPort": -5, "debugPort": 7.5}})",
     {}},
    {"zero ports", R"({"init_cfg": {"consolePort": 0, "uploadPort": 0, "debugPort": 0}})", {}},
    {"port beyond 32 bits", R"({"init_cfg": {"consolePort": 4294967296}})", {}},
    {"ports beyond 65535", R"({"init_cfg": {"consolePort": 70000, "uploadPort": 4294967295, "debugPort": 65536}})", {}},
    {"highest port", R"({"init_cfg": {"consolePort": 65535}})", {{"consolePort", "65535"}}},
    {"sizes beyond 31 bits",
     R"({"init_cfg": {"width": 4294967295, "height": 720},
         "simulator_screen_size": [{"title": "Wrap", "width": 2147483648, "height": 1},
                                   {"title": "Max", "width": 2147483647, "height": 1}]})",
     {{"screenSizes", "Max=2147483647x1;"}}},
    {"init_cfg not an object", R"({"init_cfg": [1280, 720], "simulator_screen_size": {"title": "x"}})", {}},
    {"root an array", R"([{"init_cfg": {"name": "demo"}}])", {}},
    {"root a number", "42", {}},
    {"screen entries that are incomplete",
     R"({"simulator_screen_size": [7, {"title": "NoSize"}, {"title": 3, "width": 1, "height": 1},
                                   {"title": "Neg", "width": -1, "height": 1}, {"title": "Ok", "width": 1, "height": 2}]})",
     {{"screenSizes", "Ok=1x2;"}}},
    {"empty file", "", {}},
};

}  // namespace

TEST(config, ConfigJsonKeysFollowTheirTypeRules)
{
    swtest::TempDir dir;
    for (const FileCase& c : kFileCases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write("config.json", c.json);

        cocos2d::seams::LogCapture capture;
        // A new parser for each case, because values persist from one read to the next.
        ConfigParser parser;
        parser.readConfig(path);
        EXPECT_EQ(fieldsOf(parser), defaultsWith(c.changes));
        // One line for every case, the empty file and the non-object roots included: none of them
        // is reported as a parse failure.
        EXPECT_EQ(capture.lines(), std::vector<std::string>{"ConfigParser::readConfig--->> " + path});
    }
}

TEST(config, FailedReadsKeepTheValuesOfAnEarlierRead)
{
    swtest::TempDir dir;
    const std::string good = dir.write("good/config.json", R"({"init_cfg": {"name": "demo", "entry": "src/app.lua"},
        "simulator_screen_size": [{"title": "Phone", "width": 640, "height": 960}]})");
    // Both objects are left open, so the text holds a readable name yet must be rejected as a
    // whole.
    const std::string malformedText = R"({"init_cfg": {"name": "other")";
    const std::string malformed = dir.write("bad/config.json", malformedText);

    ConfigParser parser;
    parser.readConfig(good);
    const Fields afterGood = fieldsOf(parser);
    EXPECT_EQ(parser.getInitViewName(), "demo");

    rapidjson::Document oracle;
    // RapidJSON's own error code for the same text goes into the expected log line, so no number
    // is fixed here.
    oracle.Parse(malformedText.c_str());
    ASSERT_TRUE(oracle.HasParseError());

    cocos2d::seams::LogCapture capture;
    parser.readConfig(malformed);
    parser.readConfig(dir.path() + "/missing/config.json");
    // The malformed file logs its path and the reason; the missing one logs just the attempt. The
    // earlier good read stands outside the capture.
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{
                  "ConfigParser::readConfig--->> " + malformed,
                  "read json file " + malformed + " failed because of " + std::to_string(static_cast<int>(oracle.GetParseError())),
                  "ConfigParser::readConfig--->> " + dir.path() + "/missing/config.json",
              }));
    EXPECT_EQ(fieldsOf(parser), afterGood);

    // A later good read overwrites only what it finds; the screen list grows.
    const std::string partial = dir.write("partial/config.json", R"({"init_cfg": {"name": "second"},
        "simulator_screen_size": [{"title": "Pad", "width": 1024, "height": 768}]})");
    parser.readConfig(partial);
    EXPECT_EQ(parser.getInitViewName(), "second");
    EXPECT_EQ(parser.getEntryFile(), "src/app.lua");
    // Phone comes from the first read and Pad from this one; the failed reads in between added
    // nothing.
    EXPECT_EQ(fieldsOf(parser)["screenSizes"], "Phone=640x960;Pad=1024x768;");
}

// Nesting far deeper than any real file: an error or a root of another kind, never a crash.
TEST(config, DeeplyNestedFilesEndInAnErrorOrTheDefaults)
{
    // A reader that recursed once per bracket would need 200000 nested calls, enough to exhaust a
    // usual stack.
    const size_t depth = 200000;
    const std::string open(depth, '[');
    swtest::TempDir dir;
    const std::string unclosed = dir.write("unclosed/config.json", open);
    const std::string closed = dir.write("closed/config.json", open + std::string(depth, ']'));
    // The deep array sits beside an ordinary key, so here the name must still be read.
    const std::string inside = dir.write("inside/config.json", R"({"init_cfg": {"name": "deep", "x": )" + open + std::string(depth, ']') + "}}");

    cocos2d::seams::LogCapture capture;
    ConfigParser parser;
    parser.readConfig(unclosed);
    parser.readConfig(closed);
    EXPECT_EQ(fieldsOf(parser), defaultsWith({}));
    // The unclosed file gives two lines, path and error; the closed one gives its path alone,
    // since it is valid JSON with an array as root.
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines().at(1).rfind("read json file " + unclosed + " failed because of ", 0), 0u);
    parser.readConfig(inside);
    EXPECT_EQ(parser.getInitViewName(), "deep");
}

TEST(config, TheSingletonFirstReadsConfigJsonThroughTheEngineLookup)
{
    swtest::TempDir dir;
    dir.write("config.json", R"({"init_cfg": {"name": "found", "entry": "src/start.lua"}})");
    // Must come before getInstance: the file is read during that first call, and this path is how
    // it is found. The log line ends without a path, and the single line shows that the second
    // getInstance reads nothing.
    cocos2d::FileUtils::getInstance()->addSearchPath(dir.path(), true);

    cocos2d::seams::LogCapture capture;
    ConfigParser* parser = ConfigParser::getInstance();
    EXPECT_EQ(parser->getInitViewName(), "found");
    EXPECT_EQ(parser->getEntryFile(), "src/start.lua");
    EXPECT_EQ(ConfigParser::getInstance(), parser);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"ConfigParser::readConfig--->> "});
}

// The host copies the file's values into its record, then applies the options on top.
TEST(config, FileValuesThenOptionsMakeTheFrame)
{
    struct Case
    {
        const char* json;
        std::vector<std::string> options;
        cocos2d::Size frame;
    };
    // Zero by 720 reaches the record as 720x0, which setFrameSize refuses, so the record's own
    // 960x640 stays and is turned if the file asks for portrait. With -portrait, 1280x720 becomes
    // 640x960 and not 720x1280: the option sets a fixed size instead of swapping the sides.
    const Case cases[] = {
        {R"({"init_cfg": {"width": 640, "height": 960}})", {}, cocos2d::Size(960, 640)},
        {R"({"init_cfg": {"width": 640, "height": 960, "isLandscape": false}})", {}, cocos2d::Size(640, 960)},
        {R"({"init_cfg": {"width": 0, "height": 720}})", {}, cocos2d::Size(960, 640)},
        {R"({"init_cfg": {"width": 0, "height": 720, "isLandscape": false}})", {}, cocos2d::Size(640, 960)},
        {R"({"init_cfg": {"width": 1280, "height": 720}})", {"-resolution", "800x600"}, cocos2d::Size(800, 600)},
        {R"({"init_cfg": {"width": 1280, "height": 720}})", {"-portrait"}, cocos2d::Size(640, 960)},
    };
    swtest::TempDir dir;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        ConfigParser parser;
        parser.readConfig(dir.write("config.json", c.json));

        ProjectConfig config;
        config.setConsolePort(parser.getConsolePort());
        config.setFileUploadPort(parser.getUploadPort());
        // The size goes in before the orientation, because the orientation call swaps the sides of
        // the size already stored.
        config.setFrameSize(parser.getInitViewSize());
        if (parser.isLanscape())
            config.changeFrameOrientationToLandscape();
        else
            config.changeFrameOrientationToPortait();
        config.setScriptFile(parser.getEntryFile());

        std::vector<std::string> args = c.options;
        args.insert(args.begin(), "/opt/stonewake/game");
        config.parseCommandLine(args);
        EXPECT_EQ(config.getFrameSize(), c.frame);
    }
}
