// The replaced print and release_print: joined arguments, the prefix, the console colour.
#include <gmock/gmock.h>
#include <win32/test_seams.h>

#include "ccluastack/LuaPrint.h"
#include "lua_test_support.h"

using namespace luatest;

namespace {

using PrintTest = LuaEngineTest;

// Runs Lua snippets through the fixture's engine and checks where the replaced print functions
// send their text. Log capture holds the written lines, while the console colour records hold the
// attributes set for them. A Lua error comes back from run() as text, so an empty string means
// that the snippet ran to its end.
TEST_F(PrintTest, JoinsArgumentsWithTabsBehindThePrefix)
{
    cocos2d::seams::LogCapture log;
    EXPECT_EQ(run("print('a', nil, 3)  release_print(true, 'x')"), "");
    EXPECT_TRUE(log.contains("[LUA-print] a\tnil\t3"));
    EXPECT_TRUE(log.contains("[LUA-print] true\tx"));
    EXPECT_THAT(run("tostring = function() return {} end  print(1)"),
                ::testing::HasSubstr("'tostring' must return a string to 'print'"));
}

TEST_F(PrintTest, ColoursTheConsoleByWhatTheTextSays)
{
    struct Case {
        const char* text;
        WORD colour;
    };
    // Some rows match more than one pattern and fix which wins: "[INFO] ready" gives 2, but
    // "[INFO] LUA ERROR somewhere" gives 4.
    const Case cases[] = {
        {"[INFO] ready", 2},
        {"[INFO] LUA ERROR somewhere", 4},
        {"dump from table", 13},
        {"[LUA ERROR] boom", 4},
        {"stack traceback:", 4},
        {"ERROR without brackets", 4},
        {"Warning: careful", 14},
        {"just text", 15},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so the single record expected below belongs to this row's print.
        win32::testing::clearRecords();
        lua_pushstring(L, c.text);
        lua_setglobal(L, "text");
        ASSERT_EQ(run("print(text)"), "");
        const auto colours = win32::testing::consoleColours();
        ASSERT_EQ(colours.size(), 1u) << c.text;
        EXPECT_EQ(colours[0].attributes, c.colour) << c.text;
        EXPECT_EQ(colours[0].console, GetStdHandle(STD_OUTPUT_HANDLE));
    }
    win32::testing::clearRecords();
    ASSERT_EQ(run("release_print('[LUA ERROR] no colour here')"), "");
    EXPECT_TRUE(win32::testing::consoleColours().empty());
}

}  // namespace
