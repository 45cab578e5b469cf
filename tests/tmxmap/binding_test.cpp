// cc.ZBMapLoader through the real start-up registration: what the scripts get, the binding's
// error texts under pcall, failed checks raised inside a script, and an encrypted map.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "FileDataHook.h"
#include "lua_test_support.h"
#include "tmx_fixtures.h"

using namespace tmxtest;
using testing::HasSubstr;

namespace {

class MapLoaderBinding : public luatest::LuaEngineTest {
protected:
    void SetUp() override
    {
        LuaEngineTest::SetUp();
        setGlobal("mapPath", files.path);
        setGlobal("bareMap", files.dir.write("bare.tmx", "<map width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
                                                          "<layer name=\"l\"><data encoding=\"csv\">1,2</data></layer></map>"));
        ASSERT_EQ(run("loader = cc.ZBMapLoader:create(mapPath)"), "");
    }

    void setGlobal(const char* name, const std::string& value)
    {
        lua_pushlstring(L, value.data(), value.size());
        lua_setglobal(L, name);
    }

    OwnMapFiles files{kEncodings[4]};
};

TEST_F(MapLoaderBinding, WhatTheScriptsGet)
{
    EXPECT_EQ(run(R"(
        assert(tolua.type(loader) == "cc.ZBMapLoader")
        local size = loader:getMapSize()
        assert(size.width == 10 and size.height == 8)
        local tile = loader:getTileSize()
        assert(tile.width == 32 and tile.height == 16)
        assert(loader:getMapOrientation() == 0)
        local p = loader:getProperties()
        assert(p.level == "7" and p.gravity == "9.5" and p.night == "true" and p.title == "Stone & wake")
        assert(loader:getGIDAt("ground", {x = 3, y = 2}) == -2147483642)     -- flipped horizontally
        assert(loader:getGIDAt("ground", {x = 3.7, y = 2.5}) == 1073741826)  -- index 28, flipped vertically
        assert(loader:getGIDAt("ground", {x = 5}) == 5)                      -- no y: row 0
        assert(loader:getGIDAt("top", cc.p and cc.p(9, 7) or {x = 9, y = 7}) == 22)
        local t = loader:getPropertiesForGID(17)
        assert(t.solid == "true" and t.cost == "3")
        assert(loader:getPropertiesForGID(2) == 2)                           -- no properties: the id comes back
        assert(cc.ZBMapLoader:create("nowhere.tmx") == nil)
    )"), "");
}

TEST_F(MapLoaderBinding, ErrorTexts)
{
    struct Case {
        const char* code;
        std::string error;
        std::vector<std::string> log;
    };
    auto line = [](const char* method, int index, const char* given, const char* expected) {
        return std::string("error:\n     cc.ZBMapLoader:") + method + " argument #" + std::to_string(index) + " is '" +
               given + "'; '" + expected + "' expected.\n";
    };
    const Case cases[] = {
        {"cc.ZBMapLoader.getMapSize(nil)", "invalid 'cobj' in function 'lua_cocos2dx_customlib_ZBMapLoader_getMapSize'", {}},
        {"loader:getGIDAt('ground')", "cc.ZBMapLoader:getGIDAt has wrong number of arguments: 1, was expecting 2 \n", {}},
        {"loader:getMapOrientation(1)",
         "cc.ZBMapLoader:getMapOrientation has wrong number of arguments: 1, was expecting 0 \n", {}},
        {"cc.ZBMapLoader:create()", "cc.ZBMapLoader:create has wrong number of arguments: 0, was expecting 1\n ", {}},
        {"cc.ZBMapLoader.create(mapPath)",
         "error in function 'lua_cocos2dx_customlib_ZBMapLoader_create'.\n     argument #1 is 'string'; "
         "'cc.ZBMapLoader' expected.\n", {}},
        {"loader.getTileSize(cc.Node:create())",
         "error in function 'lua_cocos2dx_customlib_ZBMapLoader_getTileSize'.\n     argument #1 is 'cc.Node'; "
         "'cc.ZBMapLoader' expected.\n", {}},
        {"loader:getGIDAt('ground', 5)", "invalid arguments in function 'lua_cocos2dx_customlib_ZBMapLoader_getGIDAt'",
         {line("getGIDAt", 3, "number", "table")}},
        {"loader:getGIDAt({}, {})", "invalid arguments in function 'lua_cocos2dx_customlib_ZBMapLoader_getGIDAt'",
         {line("getGIDAt", 2, "table", "string")}},
        {"loader:getPropertiesForGID({})",
         "invalid arguments in function 'lua_cocos2dx_customlib_ZBMapLoader_getPropertiesForGID'",
         {line("getPropertiesForGID", 2, "table", "number")}},
    };
    for (const Case& c : cases) {
        cocos2d::seams::LogCapture log;
        EXPECT_THAT(run(c.code), testing::EndsWith(c.error)) << c.code;
        EXPECT_EQ(log.lines(), c.log) << c.code;
    }
}

// Inside a script a failed check raises a Lua error and the call goes no further; the loader
// being built when it fires is destroyed with its map info (LeakSanitizer watches this run).
TEST_F(MapLoaderBinding, FailedChecksInsideAScriptRaise)
{
    ASSERT_EQ(run(R"(
        function checks()
            local results = {}
            local function try(f) local ok, e = pcall(f) results[#results + 1] = tostring(ok) .. " " .. tostring(e):gsub("^[^:]*:%d+: ", "") end
            try(function() return cc.ZBMapLoader:create(bareMap) end)
            try(function() return cc.ZBMapLoader:create("") end)
            try(function() return loader:getGIDAt("ground", {x = 10, y = 0}) end)
            try(function() return loader:getGIDAt("", {x = 0, y = 0}) end)
            try(function() return loader:getGIDAt("missing", {x = 0, y = 0}) end)
            outcome = table.concat(results, "|")
        end
    )"), "");
    EXPECT_EQ(stack->executeGlobalFunction("checks"), 0);
    EXPECT_EQ(globalString("outcome"),
              "false ASSERT FAILED ON LUA EXECUTE: ZBMapLoader: Map not found. Please check the filename.|"
              "false ASSERT FAILED ON LUA EXECUTE: ZBMapLoader: tmx file should not be empty|"
              "false ASSERT FAILED ON LUA EXECUTE: TMXLayerInfo: invalid position|"
              "false ASSERT FAILED ON LUA EXECUTE: Invalid layer name!|"
              "true 0");
}

// In a coroutine the failed check ends the coroutine alone: resume (or the wrapped function)
// reports it with its text, and the chunk that resumed it runs to its end and succeeds.
TEST_F(MapLoaderBinding, AFailedCheckInsideACoroutineEndsOnlyTheCoroutine)
{
    cocos2d::seams::LogCapture log;
    EXPECT_EQ(stack->executeString(R"(
        local co = coroutine.create(function() coroutine.yield() return loader:getGIDAt("ground", {x = 10, y = 0}) end)
        coroutine.resume(co)
        local ok, e = coroutine.resume(co)
        local wrappedOk, wrappedError = pcall(coroutine.wrap(function() return loader:getGIDAt("", {x = 0, y = 0}) end))
        local function text(e) return (tostring(e):gsub("^[^:]*:%d+: ", "")) end
        outcome = table.concat({tostring(ok), text(e), coroutine.status(co), tostring(wrappedOk), text(wrappedError),
                                loader:getGIDAt("top", {x = 9, y = 7})}, "|")
        return 1
    )"), 1);
    EXPECT_EQ(globalString("outcome"),
              "false|ASSERT FAILED ON LUA EXECUTE: TMXLayerInfo: invalid position|dead|"
              "false|ASSERT FAILED ON LUA EXECUTE: Invalid layer name!|22");
    EXPECT_THAT(log.lines(), testing::Not(testing::Contains(HasSubstr("[LUA ERROR]"))));
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(MapLoaderBinding, AnEncryptedMapIsReadThroughTheDataHook)
{
    installKey();
    OwnMapFiles encrypted(kEncodings[3], ownMap(), [](const std::string& text) { return luatest::encrypt(text); });
    setGlobal("encryptedPath", encrypted.path);
    ASSERT_EQ(run("assert(cc.ZBMapLoader:create(encryptedPath) == nil)"), "");  // no hook: not XML
    cocos2d::FileUtils::getInstance()->registFileUtilsGetDataFunc(fileUtilsGetDataHook);
    EXPECT_EQ(run(R"(
        local m = cc.ZBMapLoader:create(encryptedPath)
        assert(m:getGIDAt("ground", {x = 9, y = 0}) == 536870929)   -- 17, flipped diagonally
        assert(m:getPropertiesForGID(22).kind == "water")            -- from the encrypted .tsx
    )"), "");
}

}  // namespace
