// The "sp" bindings through the program's Lua engine with its start-up registration: results and
// failure texts under pcall, on a real skeleton in a real window.
#include <gtest/gtest.h>

#include <cmath>

#include "LuaBasicConversions.h"
#include "cocos2d/test_seams.h"
#include "lua_call_table.h"
#include "skeleton_fixture.h"
#include "spine/SkeletonAnimation.h"

using namespace spinetest;
using binding_test::conversionLine;
using binding_test::LuaCall;
using binding_test::receiverError;

namespace {

// A chunk and what it must give: its result, or its error text.
struct Row {
    // Printed with a failed check to tell which row it was.
    const char* name;
    // In the result table the chunk must assign the global "result", which resultOf reads
    // afterwards.
    std::string code;
    // Compared as text, so numbers, booleans and nil appear as Lua's tostring writes them.
    std::string expected;
};

// Runs chunks in the Lua state L through protectedCall, which gives the error text, or an empty
// string on success. SetUp stores the paths of the skeleton files in the globals JSON, ATLAS and
// DIR, so the rows can name them without building strings.
class SpBindings : public SkeletonFixture {
protected:
    void SetUp() override
    {
        SkeletonFixture::SetUp();
        // A skip or a failed ASSERT in the base set-up only returns from that function, so both
        // are asked for here before its results are used.
        if (IsSkipped() || HasFatalFailure()) return;
        hero = writeHero(dir());
        // The paths are pasted into single-quoted Lua strings, so they must hold no quote or
        // backslash.
        const std::string globals = "JSON, ATLAS, DIR = '" + hero.json + "', '" + hero.atlas + "', '" + dir().path() + "'";
        ASSERT_EQ(protectedCall(globals), "");
    }

    // The chunk's value of `result` as text (after it ran through).
    std::string resultOf(const std::string& code)
    {
        // A failed chunk is reported but does not stop the helper, which then reads whatever
        // "result" holds, possibly the value of an earlier chunk.
        EXPECT_EQ(protectedCall(code), "") << code;
        lua_getglobal(L, "result");
        lua_getglobal(L, "tostring");
        // lua_call expects the function below its argument, so tostring is moved under the value.
        // Going through tostring also makes text of nil and booleans, for which lua_tostring would
        // give a null pointer.
        lua_insert(L, -2);
        lua_call(L, 1, 1);
        // Copied before the pop, since Lua may collect the string once it is off the stack.
        std::string text = lua_tostring(L, -1);
        lua_pop(L, 1);
        return text;
    }

    HeroFiles hero;
};

TEST_F(SpBindings, ResultsAsTheScriptsSeeThem)
{
    // The cache goes by the atlas path: a second load with another JSON but the same ATLAS gives
    // the same data, and removal by the JSON path finds nothing. A load without a type is tagged
    // 'None', so after loading as 'battle' removal gives 0 for 'None' and 1 for 'battle', joined
    // as "01". select('#', ...) counts returned values, so 0 means the function returns nothing,
    // not even nil. The number 12 comes back as a string because reading it as a path converts it
    // in place on the stack.
    const Row cases[] = {
        {"duration", "result = sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 1):getAnimationDuration('walk')",
         "1.25"},
        {"no such animation", "result = sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 1):getAnimationDuration('run')",
         "-1"},
        {"a node, a cc.Node too",
         "local n = sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 1)\n n:setPosition(3, 4)\n"
         "result = tolua.type(n) .. ' ' .. n:getPosition()",
         "sp.SkeletonAnimation 3"},
        {"three arguments tag None",
         "sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 1)\n result = sp.SkeletonAnimation:removeSKDataWithType('None')",
         "1"},
        {"five arguments pass the type",
         "sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 0.5, false, 'battle')\n"
         "result = sp.SkeletonAnimation:removeSKDataWithType('None') .. sp.SkeletonAnimation:removeSKDataWithType('battle')",
         "01"},
        {"four arguments", "result = tostring(sp.SkeletonAnimation:addSkDataToCache(JSON, ATLAS, 1, false) ~= nil)"
                           " .. tostring(sp.SkeletonAnimation:isExistCache(ATLAS))",
         "truetrue"},
        {"data stands for itself",
         "local a = sp.SkeletonAnimation:addSkDataToCache(JSON, ATLAS, 1)\n"
         "local b = sp.SkeletonAnimation:addSkDataToCache(DIR .. '/other.json', ATLAS, 2, true, 'x')\n"
         "result = tolua.type(a) .. ' ' .. tostring(a == b) .. ' ' .. tostring(a.getAnimationDuration)",
         "sp.SkeletonData true nil"},
        {"a missing atlas gives nil", "result = sp.SkeletonAnimation:addSkDataToCache(JSON, DIR .. '/none.atlas', 1)",
         "nil"},
        {"a failed load makes no node", "result = sp.SkeletonAnimation:createFromCache(DIR .. '/none.json', ATLAS, 1)",
         "nil"},
        {"remove by key",
         "sp.SkeletonAnimation:addSkDataToCache(JSON, ATLAS, 1)\n"
         "result = tostring(sp.SkeletonAnimation:removeSkDataWithKey(JSON)) .. "
         "tostring(sp.SkeletonAnimation:removeSkDataWithKey(ATLAS)) .. tostring(sp.SkeletonAnimation:isExistCache(ATLAS))",
         "falsetruefalse"},
        {"remove all, extra values ignored",
         "sp.SkeletonAnimation:addSkDataToCache(JSON, ATLAS, 1)\n"
         "result = select('#', sp.SkeletonAnimation:removeAllSkData(1, 2)) .. tostring(sp.SkeletonAnimation:isExistCache(ATLAS))",
         "0false"},
        {"clear the file cache, extra values ignored", "result = select('#', sp.SkeletonRenderer:clearSpineCache({}))",
         "0"},
        {"preload gives back the second path", "result = sp.SkeletonRenderer:preloadSpineCfg(ATLAS, JSON) == JSON",
         "true"},
        {"preload's second path as the stack holds it",
         "result = type(sp.SkeletonRenderer:preloadSpineCfg(ATLAS, 12)) .. sp.SkeletonRenderer:preloadSpineCfg(ATLAS, 12)",
         "string12"},
        {"a renderer from files", "result = tolua.type(sp.SkeletonRenderer:createWithFile(JSON, ATLAS))",
         "sp.SkeletonRenderer"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resultOf(c.code), c.expected) << c.name;
        // Rows share one cache and one atlas path; without this, an entry left by one row would
        // change the removal counts and isExistCache answers of the next.
        spine::SkeletonAnimation::removeAllSkData();
    }
}

// The scale is narrowed as the binding layer's own conversion narrows a number: a value just past
// the float range is an infinity (a plain cast rounds it to the largest float), so the root bone
// at 0 comes out not a number. The bone positions of the file are 0 and 40.
TEST_F(SpBindings, TheScaleIsNarrowedAsTheBindingLayerNarrowsANumber)
{
    // NaN never equals itself, so two NaNs need a branch of their own to count as the same result.
    auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    // An ordinary scale, one just past the largest float, one far below the negative range, and
    // NaN.
    for (const char* scale : {"0.5", "3.4028235e38", "-1e300", "0 / 0"}) {
        SCOPED_TRACE(scale);
        // The scale stays in a global so that the very same Lua number goes to the binding here
        // and to luaval_to_float below.
        ASSERT_EQ(protectedCall(std::string("scale = ") + scale +
                                " data = sp.SkeletonAnimation:addSkDataToCache(JSON, ATLAS, scale)"),
                  "");
        lua_getglobal(L, "scale");
        float expected = 0;
        // The expected scale comes from the binding layer's own conversion; a C++ cast would give
        // another value at the edge of the range.
        ASSERT_TRUE(luaval_to_float(L, -1, &expected));
        lua_getglobal(L, "data");
        const auto* data = static_cast<const spSkeletonData*>(tolua_tousertype(L, -1, nullptr));
        // Takes off both the scale and the data. The pointer is used only until removeAllSkData at
        // the end of the round.
        lua_pop(L, 2);
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->bonesCount, 2);
        // The multiplication by 0 is meant: 0 * 0.5 is 0, but 0 times an infinity is NaN, as in
        // the loaded bone.
        EXPECT_TRUE(same(data->bones[0]->x, 0 * expected)) << data->bones[0]->x;
        // For 0.5 this is 40 * 0.5 = 20; for the infinite scales it is an infinity of the same
        // sign.
        EXPECT_TRUE(same(data->bones[1]->x, 40 * expected)) << data->bones[1]->x;
        spine::SkeletonAnimation::removeAllSkData();
    }
}

TEST_F(SpBindings, FailureTexts)
{
    const std::string countOf = " has wrong number of arguments: ";
    // In a colon call the class or object is at stack index 1, so the first argument is reported
    // as 2. In createFromCache an argument of the wrong type ends in the count text, hence "3, was
    // expecting 3", with the real cause in the log line. The line endings are part of the text: "
    // \n" for the object method, "\n " for the class functions. When both preload paths are bad,
    // only the first is logged. The last row raises no error: outside a script function the failed
    // load gives nil and a log line.
    const LuaCall calls[] = {
        {"duration without a name", "sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 1):getAnimationDuration()",
         "sp.SkeletonAnimation:getAnimationDuration" + countOf + "0, was expecting 1 \n", {}},
        {"duration on nil", "sp.SkeletonAnimation.getAnimationDuration(nil, 'walk')",
         "invalid 'cobj' in function 'lua_cocos2dx_spine_SkeletonAnimation_getAnimationDuration'", {}},
        {"duration on cached data",
         "sp.SkeletonAnimation.getAnimationDuration(sp.SkeletonAnimation:addSkDataToCache(JSON, ATLAS, 1), 'walk')",
         receiverError("lua_cocos2dx_spine_SkeletonAnimation_getAnimationDuration", "sp.SkeletonData",
                       "sp.SkeletonAnimation"),
         {}},
        {"duration of a table", "sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 1):getAnimationDuration({})",
         "invalid arguments in function 'lua_cocos2dx_spine_SkeletonAnimation_getAnimationDuration'",
         {conversionLine("sp.SkeletonAnimation:getAnimationDuration", 2, "table", "string")}},
        {"create with two", "sp.SkeletonAnimation:createFromCache(JSON, ATLAS)",
         "sp.SkeletonAnimation:createFromCache" + countOf + "2, was expecting 3\n ", {}},
        {"create with six", "sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 1, false, 'a', 'b')",
         "sp.SkeletonAnimation:createFromCache" + countOf + "6, was expecting 3\n ", {}},
        {"create with a table for the atlas", "sp.SkeletonAnimation:createFromCache(JSON, {}, 1)",
         "sp.SkeletonAnimation:createFromCache" + countOf + "3, was expecting 3\n ",
         {conversionLine("sp.SkeletonAnimation:createFromCache", 3, "table", "string")}},
        {"add with one", "sp.SkeletonAnimation:addSkDataToCache(JSON)",
         "sp.SkeletonAnimation:addSkDataToCache" + countOf + "1, was expecting 3\n ", {}},
        {"exists with two", "sp.SkeletonAnimation:isExistCache(ATLAS, JSON)",
         "sp.SkeletonAnimation:isExistCache" + countOf + "2, was expecting 1\n ", {}},
        {"exists of a table", "sp.SkeletonAnimation:isExistCache({})",
         "invalid arguments in function 'lua_cocos2dx_spine_SkeletonAnimation_isExistCache'",
         {conversionLine("sp.SkeletonAnimation:isExistCache", 2, "table", "string")}},
        {"remove by key without one", "sp.SkeletonAnimation:removeSkDataWithKey()",
         "sp.SkeletonAnimation:removeSkDataWithKey" + countOf + "0, was expecting 1\n ", {}},
        {"remove by type not on the class", "sp.SkeletonAnimation.removeSKDataWithType({}, 'x')",
         receiverError("removeSKDataWithType", "table", "sp.SkeletonAnimation"), {}},
        {"remove by type of a table", "sp.SkeletonAnimation:removeSKDataWithType({})",
         "invalid arguments in function 'lua_cocos2dx_spine_SkeletonAnimation_removeSKDataWithType'",
         {conversionLine("sp.SkeletonAnimation:removeSKDataWithType", 2, "table", "string")}},
        {"remove all not on the class", "sp.SkeletonAnimation.removeAllSkData(1)",
         receiverError("lua_cocos2dx_spine_SkeletonAnimation_removeAllSkData", "number", "sp.SkeletonAnimation"), {}},
        {"clear not on the class", "sp.SkeletonRenderer.clearSpineCache('x')",
         receiverError("lua_cocos2dx_spine_SkeletonRenderer_clearSpineCache", "string", "sp.SkeletonRenderer"), {}},
        {"preload with one", "sp.SkeletonRenderer:preloadSpineCfg(ATLAS)",
         "sp.SkeletonRenderer:preloadSpineCfg" + countOf + "1, was expecting 2\n ", {}},
        {"preload stops at the first bad path", "sp.SkeletonRenderer:preloadSpineCfg({}, {})",
         "invalid arguments in function 'lua_cocos2dx_spine_SkeletonRenderer_preloadSpineCfg'",
         {conversionLine("sp.SkeletonRenderer:preloadSpineCfg", 2, "table", "string")}},
        {"preload's second path", "sp.SkeletonRenderer:preloadSpineCfg(ATLAS, {})",
         "invalid arguments in function 'lua_cocos2dx_spine_SkeletonRenderer_preloadSpineCfg'",
         {conversionLine("sp.SkeletonRenderer:preloadSpineCfg", 3, "table", "string")}},
        {"a failed load outside a script is logged", "assert(sp.SkeletonAnimation:addSkDataToCache(JSON, JSON, 1) == nil)",
         "", {"Assert failed: Error reading atlas file."}},
    };
    for (const LuaCall& call : calls) {
        // A new capture for each call, so that its lines belong to this row alone.
        cocos2d::seams::LogCapture log;
        // Lua puts the chunk name and line in front of a raised message; each chunk here is a
        // single line, so the prefix is fixed.
        EXPECT_EQ(protectedCall(call.code), call.error.empty() ? "" : "test:1: " + call.error) << call.name;
        // Rows without log lines demand an empty log, so a stray message fails the test too.
        EXPECT_EQ(log.lines(), call.logLines) << call.name;
        spine::SkeletonAnimation::removeAllSkData();
    }
}

// Inside a script function the load's report becomes a Lua error; the failed load leaves nothing
// behind (AddressSanitizer's leak check watches the reader, loader and atlas).
TEST_F(SpBindings, ALoadErrorInsideAScriptIsALuaErrorAndCachesNothing)
{
    const Row cases[] = {
        {"no atlas", "sp.SkeletonAnimation:addSkDataToCache(JSON, DIR .. '/none.atlas', 1)",
         "ASSERT FAILED ON LUA EXECUTE: Error reading atlas file."},
        {"no skeleton", "sp.SkeletonAnimation:createFromCache(DIR .. '/none.json', ATLAS, 1)",
         "ASSERT FAILED ON LUA EXECUTE: Unable to read skeleton file: " + dir().path() + "/none.json"},
        {"binary", "sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 1, true)",
         "ASSERT FAILED ON LUA EXECUTE: binary skeleton files are not supported"},
    };
    for (const auto& c : cases) {
        // Here script is used and not protectedCall: the same missing file that gives nil in the
        // result table above now stops the chunk with an error.
        EXPECT_EQ(script(c.code), c.expected) << c.name;
        // The atlas path is the cache key, so it must be absent even in the rows where the atlas
        // itself was readable and only the skeleton failed.
        EXPECT_EQ(script("assert(not sp.SkeletonAnimation:isExistCache(ATLAS))"), "") << c.name;
    }
    // After three failures the same paths must still load, which shows that no failed attempt left
    // a state that blocks a later one.
    EXPECT_EQ(script("assert(sp.SkeletonAnimation:createFromCache(JSON, ATLAS, 1):getAnimationDuration('idle') == 2)"),
              "");
}

}  // namespace
