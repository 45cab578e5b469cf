// The loader reads the script extension once, at its first call: with none installed yet, the
// second probe of every entry is the bare module path, for the rest of the process. (Its own
// executable: the loader's first call belongs to this test alone.)
#include <gmock/gmock.h>

#include "lua_test_support.h"
#include "temp_dir.h"

using namespace luatest;

namespace {

using ModuleLoaderFirstCallTest = LuaEngineTest;

TEST_F(ModuleLoaderFirstCallTest, KeepsTheExtensionItSawFirst)
{
    swtest::TempDir dir;
    dir.write("src/noext", "return 'bare'");
    dir.write("src/later.luac", "return 'later'");
    cocos2d::FileUtils::getInstance()->setSearchPaths({dir.path()});
    ASSERT_EQ(run("package.path = 'src/?.lua'"), "");

    cocos2d::seams::LogCapture log;
    EXPECT_EQ(run("assert(require('noext') == 'bare')"), "");
    EXPECT_TRUE(log.contains("bingo file type  -----> "));

    installKey(".luac");
    EXPECT_THAT(run("require('later')"), ::testing::HasSubstr("module 'later' not found"));
}

}  // namespace
