// The module loader: how a module name and package.path become the files it probes, in which
// order, and what it does with what it finds. Every test installs the script extension ".luac"
// before the first require (the loader keeps the extension it saw first).
#include <map>

#include <gmock/gmock.h>

#include "lua_module_loader.h"
#include "lua_test_support.h"
#include "temp_dir.h"

using namespace luatest;
using ::testing::HasSubstr;

namespace {

class ModuleLoaderTest : public LuaEngineTest {
protected:
    void SetUp() override
    {
        LuaEngineTest::SetUp();
        installKey(".luac");
    }

    // require(name) in a protected call: the module's value, or "error: " and the message.
    std::string require(const std::string& name)
    {
        lua_pushstring(L, name.c_str());
        lua_setglobal(L, "wanted");
        const std::string error = run("result = require(wanted)");
        return error.empty() ? globalString("result") : "error: " + error;
    }
};

TEST_F(ModuleLoaderTest, ProbesEachEntryForLuaThenTheScriptExtension)
{
    struct Case {
        const char* packagePath;
        std::map<std::string, std::string> files;
        const char* module;
        const char* expected;  // the module's value; "" when it is not found
        const char* logLine;   // a line the loader logs
    };
    const Case cases[] = {
        {"src/?.lua", {{"src/game/ui/main.lua", "ui"}}, "game.ui.main", "ui", "bingo file type  -----> lua"},
        {"src/?.lua", {{"src/main.lua", "main"}}, "main.lua", "main", "bingo file type  -----> lua"},
        {"src/?.lua", {{"src/x/luac.lua", "dotted"}}, "x.luac", "dotted", "bingo file type  -----> lua"},
        {"src/?.lua", {{"src/only.luac", "ext"}}, "only", "ext", "bingo file type  -----> .luac"},
        {"src/?.lua", {{"src/both.lua", "lua"}, {"src/both.luac", "luac"}}, "both", "lua", "bingo"},
        {"b/?.lua;a/?.lua", {{"a/m.lua", "a"}, {"b/m.luac", "b"}}, "m", "b", "-----> .luac"},
        {"missing/?.lua;./?/init.lua;src/?.lua", {{"src/late.lua", "late"}}, "late", "late", "bingo"},
        {"./?.lua", {{"top.lua", "top"}}, "top", "top", "bingo"},
        {"", {{"bare.lua", "bare"}}, "bare", "bare", "bingo"},
        {"src/?.lua;", {{"src/t.lua", "t"}}, "t", "t", "bingo"},
        // The walk ends at the final ";": no empty entry after it probes the search paths' root.
        {"src/?.lua;", {{"after.lua", "root"}}, "after", "", "can not get file data of src/after.luac"},
        {"src/?.lua", {{"src/empty.lua", ""}}, "empty", "", "can not get file data of src/empty.lua"},
        {"src/?.lua", {}, "nope", "", "can not get file data of src/nope.luac"},
        {"src/?.lua", {{"src/enc.lua", encrypt("return 'enc'")}}, "enc", "enc", "bingo"},
    };
    for (const Case& c : cases) {
        swtest::TempDir dir;
        for (const auto& file : c.files) {
            const bool raw = file.second.empty() || file.second.rfind(kSign, 0) == 0;
            dir.write(file.first, raw ? file.second : "return '" + file.second + "'");
        }
        cocos2d::FileUtils::getInstance()->setSearchPaths({dir.path()});
        lua_pushstring(L, c.packagePath);
        lua_setglobal(L, "wantedPath");
        ASSERT_EQ(run("package.path = wantedPath  package.loaded[wanted or ''] = nil"), "");

        cocos2d::seams::LogCapture log;
        const std::string value = require(c.module);
        if (c.expected[0] != '\0') {
            EXPECT_EQ(value, c.expected) << c.module << " along " << c.packagePath;
        } else {
            EXPECT_THAT(value, HasSubstr(std::string("module '") + c.module + "' not found")) << c.module;
        }
        EXPECT_TRUE(log.contains(c.logLine)) << c.module << ": no line with " << c.logLine;
        run("package.loaded[wanted] = nil");
    }
}

TEST_F(ModuleLoaderTest, AFileThatDoesNotCompileGivesTheCompilerMessage)
{
    swtest::TempDir dir;
    dir.write("src/broken.lua", "return (");
    cocos2d::FileUtils::getInstance()->setSearchPaths({dir.path()});
    ASSERT_EQ(run("package.path = 'src/?.lua'"), "");

    cocos2d::seams::LogCapture log;
    EXPECT_THAT(require("broken"), HasSubstr("unexpected symbol"));
    EXPECT_TRUE(log.contains("[LUA ERROR] load \"src/broken.lua\", error: syntax error during pre-compilation."));
}

TEST_F(ModuleLoaderTest, TakesANumberAsItsTextAndRefusesOtherValues)
{
    swtest::TempDir dir;
    dir.write("src/12.lua", "return 'twelve'");
    cocos2d::FileUtils::getInstance()->setSearchPaths({dir.path()});
    ASSERT_EQ(run("package.path = 'src/?.lua'"), "");
    lua_register(L, "loader", cocos2dx_lua_loader);

    EXPECT_EQ(run("assert(loader(12)() == 'twelve')"), "");
    EXPECT_THAT(run("loader({})"), HasSubstr("bad argument #1"));
}

}  // namespace
