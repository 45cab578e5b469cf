// The Lua profiler on a clock the test sets: the report's exact text for a small call tree,
// calls closed by tail returns and by errors, and the report's failure cases.
#include <lua.hpp>

#include <string>

#include <gtest/gtest.h>

#include "LuaProfiler.h"
#include "lua_run_chunk.h"
#include "lua_test_support.h"
#include "temp_dir.h"

using namespace luatest;

namespace {

int fakeNow = 0;

int fakeClock()
{
    return fakeNow;
}

// advance(ms): the only way time passes; a C function, so never measured itself.
int advance(lua_State* L)
{
    fakeNow += static_cast<int>(luaL_checkinteger(L, 1));
    return 0;
}

const char kHeader[] = "File Name\t(Line)Funciont Name\tCount\tSumT\t(    %)\tMaxT\tAvgT\n";

class ProfilerTest : public LuaEngineTest {
protected:
    void SetUp() override
    {
        LuaEngineTest::SetUp();
        fakeNow = 1000;
        luaprofiler_setClock(fakeClock);
        lua_register(L, "advance", advance);
        report = dir.path() + "/report.txt";
        lua_pushstring(L, report.c_str());
        lua_setglobal(L, "REPORT");
    }

    void TearDown() override
    {
        luaprofiler_setClock(nullptr);
        LuaEngineTest::TearDown();
    }

    // Runs a chunk whose short source is `name`; "" or the error.
    std::string load(const std::string& code, const char* name = "=prof")
    {
        return luatest::runChunk(L, code, name);
    }

    // Calls a global from native code, as the engine calls Lua handlers.
    void callFromNative(const char* global)
    {
        lua_getglobal(L, global);
        lua_pcall(L, 0, 0, 0);
        lua_settop(L, 0);
    }

    swtest::TempDir dir;
    std::string report;
};

TEST_F(ProfilerTest, ReportOfNestedRecursiveTailAndFailingCalls)
{
    ASSERT_EQ(load("local function leaf(ms) advance(ms) end\n"
                   "local function nested() leaf(2) leaf(4) end\n"
                   "local function fact(n) advance(1) if n > 1 then return n * fact(n - 1) end return 1 end\n"
                   "local function tail() advance(1) return leaf(3) end\n"
                   "local function fails() advance(7) error('boom') end\n"
                   "function run()\n"
                   "  nested()\n"
                   "  fact(3)\n"
                   "  tail()\n"
                   "  pcall(fails)\n"
                   "  advance(10)\n"
                   "end\n"),
              "");
    ASSERT_EQ(load("cc.HelperFunc:enableProfiler(true)\n"
                   "run()\n"
                   "cc.HelperFunc:enableProfiler(false)\n"
                   "written = cc.HelperFunc:profilerDump(REPORT)\n",
                   "=driver"),
              "");
    lua_getglobal(L, "written");
    EXPECT_TRUE(lua_toboolean(L, -1));
    // run spans all 30 ms; leaf holds the tail-called call; fact and nested tie on time and
    // are ordered by count; the failing call is closed when pcall returns.
    EXPECT_EQ(swtest::readFile(report),
              std::string(kHeader) +
                  "prof\t(   6)run\t       1\t      30\t(100.0%)\t  30\t30  \n"
                  "prof\t(   1)leaf\t       3\t       9\t(30.0%)\t   4\t3   \n"
                  "prof\t(   5)NULL\t       1\t       7\t(23.3%)\t   7\t7   \n"
                  "prof\t(   3)fact\t       3\t       6\t(20.0%)\t   3\t2   \n"
                  "prof\t(   2)nested\t       1\t       6\t(20.0%)\t   6\t6   \n"
                  "prof\t(   4)tail\t       1\t       4\t(13.3%)\t   4\t4   \n");
}

TEST_F(ProfilerTest, TheAverageIsRoundedDown)
{
    ASSERT_EQ(load("local function f(ms) advance(ms) end\n"
                   "cc.HelperFunc:enableProfiler(true) f(3) f(4) cc.HelperFunc:enableProfiler(false)\n"
                   "cc.HelperFunc:profilerDump(REPORT)\n"),
              "");
    // 7 ms over 2 calls.
    EXPECT_EQ(swtest::readFile(report),
              std::string(kHeader) + "prof\t(   1)f\t       2\t       7\t(100.0%)\t   4\t3   \n");
}

TEST_F(ProfilerTest, AnErrorOutOfLuaClosesItsCallsWithoutChargingTheTimeOutside)
{
    ASSERT_EQ(load("function fails() advance(3) error('boom') end\n"
                   "function works() advance(2) end\n"
                   "cc.HelperFunc:enableProfiler(true)\n"),
              "");
    callFromNative("fails");
    fakeNow += 100;  // native work between two Lua calls
    callFromNative("works");
    ASSERT_EQ(load("cc.HelperFunc:enableProfiler(false) cc.HelperFunc:profilerDump(REPORT)", "=driver"), "");
    // Called from native code, the functions have no name; the driver chunk that switches the
    // profiler off is a call too, closed at the switch.
    EXPECT_EQ(swtest::readFile(report), std::string(kHeader) +
                                            "prof\t(   1)NULL\t       1\t       3\t(60.0%)\t   3\t3   \n"
                                            "prof\t(   2)NULL\t       1\t       2\t(40.0%)\t   2\t2   \n"
                                            "driver\t(   0)NULL\t       1\t       0\t( 0.0%)\t   0\t0   \n");
}

TEST_F(ProfilerTest, SwitchingOffClosesRunningCallsAndSwitchingOnStartsFromZero)
{
    ASSERT_EQ(load("function stop() advance(4) cc.HelperFunc:enableProfiler(false) advance(50) end\n"
                   "cc.HelperFunc:enableProfiler(true)\n"
                   "local function before() advance(9) end before()\n"
                   "cc.HelperFunc:enableProfiler(true)\n"
                   "stop()\n"
                   "on = cc.HelperFunc:isEnableProfiler()\n"
                   "cc.HelperFunc:profilerDump(REPORT)\n"),
              "");
    lua_getglobal(L, "on");
    EXPECT_TRUE(lua_isboolean(L, -1) && !lua_toboolean(L, -1));
    EXPECT_EQ(swtest::readFile(report),
              std::string(kHeader) + "prof\t(   1)stop\t       1\t       4\t(100.0%)\t   4\t4   \n");
}

TEST_F(ProfilerTest, CoroutinesAndCallsBegunBeforeTheSwitchAreNotMeasured)
{
    ASSERT_EQ(load("local function inner() advance(1) end\n"
                   "local co = coroutine.create(function() inner() coroutine.yield() inner() end)\n"
                   "local function outer()\n"
                   "  cc.HelperFunc:enableProfiler(true)\n"
                   "  coroutine.resume(co) coroutine.resume(co)\n"
                   "  inner()\n"
                   "  return inner()\n"
                   "end\n"
                   "outer()\n"
                   "cc.HelperFunc:enableProfiler(false)\n"
                   "cc.HelperFunc:profilerDump(REPORT)\n"),
              "");
    // The coroutine's two calls run in another Lua thread; outer's tail call is measured alone.
    EXPECT_EQ(swtest::readFile(report),
              std::string(kHeader) + "prof\t(   1)inner\t       2\t       2\t(100.0%)\t   1\t1   \n");
}

TEST_F(ProfilerTest, DumpBeforeAnySwitchOnWritesOnlyTheHeader)
{
    ASSERT_EQ(load("on = cc.HelperFunc:isEnableProfiler()\n"
                   "written = cc.HelperFunc:profilerDump(REPORT)\n"),
              "");
    lua_getglobal(L, "on");
    EXPECT_TRUE(lua_isboolean(L, -1) && !lua_toboolean(L, -1));
    lua_getglobal(L, "written");
    EXPECT_TRUE(lua_toboolean(L, -1));
    EXPECT_EQ(swtest::readFile(report), kHeader);
}

TEST_F(ProfilerTest, NoReportForAMissingEmptyOrUnwritablePath)
{
    const std::string cases[] = {
        "return select('#', cc.HelperFunc:profilerDump())",
        "return select('#', cc.HelperFunc:profilerDump(''))",
        "return select('#', cc.HelperFunc:profilerDump(REPORT .. '/no/such/folder'))",
        "return select('#', cc.HelperFunc:profilerDump('" + dir.path() + "'))",
    };
    for (const std::string& code : cases) {
        ASSERT_EQ(luaL_loadstring(L, code.c_str()), 0);
        ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0) << lua_tostring(L, -1);
        EXPECT_EQ(lua_tointeger(L, -1), 0) << code;
        lua_settop(L, 0);
    }
}

TEST_F(ProfilerTest, ALongRowIsCutAtTheLineBuffer)
{
    const std::string name(600, 'n');
    ASSERT_EQ(load("function " + name + "() advance(1) end\n"
                   "cc.HelperFunc:enableProfiler(true) " + name + "() cc.HelperFunc:enableProfiler(false)\n"
                   "cc.HelperFunc:profilerDump(REPORT)\n"),
              "");
    const std::string text = swtest::readFile(report);
    ASSERT_EQ(text.substr(0, sizeof kHeader - 1), kHeader);
    EXPECT_EQ(text.substr(sizeof kHeader - 1), "prof\t(   1)" + name.substr(0, 511 - 11));
}

}  // namespace
