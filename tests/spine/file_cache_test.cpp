// The skeleton file cache behind _spUtil_readFile, through the real engine file reads and the
// program's data hook (which decrypts signed files).
#include <atomic>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "FileDataHook.h"
#include "SpineFileCache.h"
#include "lua_test_support.h"
#include "spine/SkeletonRenderer.h"
#include "spine/extension.h"
#include "temp_dir.h"

using namespace luatest;

namespace {

std::atomic<int> engineReads{0};

// The program's hook, counted: every read that reaches the engine's file utilities.
cocos2d::Data countingHook(const std::string& path)
{
    ++engineReads;
    return fileUtilsGetDataHook(path);
}

class SpineFileCacheTest : public LuaEngineTest {
protected:
    bool registersModules() const override { return false; }

    void SetUp() override
    {
        LuaEngineTest::SetUp();
        cocos2d::FileUtils::getInstance()->registFileUtilsGetDataFunc(countingHook);
        engineReads = 0;
    }

    void TearDown() override
    {
        clearSpineFileCache();
        LuaEngineTest::TearDown();
    }

    // What _spUtil_readFile gives: the bytes, or "<null>" with the length left as it was.
    std::string read(const std::string& path)
    {
        int length = -7;
        char* bytes = _spUtil_readFile(path.c_str(), &length);
        if (!bytes) return length == -7 ? "<null>" : "<null, length changed>";
        std::string text(bytes, static_cast<size_t>(length));
        FREE(bytes);
        return text;
    }

    swtest::TempDir dir;
};

TEST_F(SpineFileCacheTest, OneEngineReadPerPathAndAFreshCopyForEveryCaller)
{
    const std::string path = dir.write("hero.json", "{\"bones\":[]}");
    int first = 0;
    int second = 0;
    char* a = _spUtil_readFile(path.c_str(), &first);
    char* b = _spUtil_readFile(path.c_str(), &second);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(std::string(a, first), "{\"bones\":[]}");
    EXPECT_EQ(std::string(b, second), std::string(a, first));
    FREE(a);
    FREE(b);
    EXPECT_EQ(engineReads, 1);

    // The key is the path as written: another spelling is another entry.
    cocos2d::FileUtils::getInstance()->addSearchPath(dir.path());
    EXPECT_EQ(read("hero.json"), "{\"bones\":[]}");
    EXPECT_EQ(read("./hero.json"), "{\"bones\":[]}");
    EXPECT_EQ(engineReads, 3);
}

TEST_F(SpineFileCacheTest, FailedReadsAreNotRememberedAndFilesChangedOnDiskKeepTheirOldBytes)
{
    const std::string path = dir.path() + "/late.atlas";
    EXPECT_EQ(read(path), "<null>");
    dir.write("late.atlas", "first");
    EXPECT_EQ(read(path), "first");
    dir.write("late.atlas", "second");
    EXPECT_EQ(read(path), "first");
    EXPECT_EQ(engineReads, 1);  // a missing file never reaches the data hook

    const std::string empty = dir.write("empty.json", "");
    EXPECT_EQ(read(empty), "<null>");
}

TEST_F(SpineFileCacheTest, PreloadFillsTheCacheAndClearingEmptiesIt)
{
    const std::string atlas = dir.write("a.atlas", "atlas text");
    const std::string skeleton = dir.write("a.json", "{}");
    spine::SkeletonRenderer::clearSpineCache();  // nothing to clear
    spine::SkeletonRenderer::preloadSpineCfg(atlas, dir.path() + "/missing.json");
    spine::SkeletonRenderer::preloadSpineCfg(atlas, skeleton);
    EXPECT_EQ(engineReads, 2);  // the atlas once, the skeleton once
    EXPECT_EQ(read(atlas), "atlas text");
    EXPECT_EQ(read(skeleton), "{}");
    EXPECT_EQ(engineReads, 2);

    spine::SkeletonRenderer::clearSpineCache();
    EXPECT_EQ(read(atlas), "atlas text");
    EXPECT_EQ(engineReads, 3);
}

TEST_F(SpineFileCacheTest, SignedFilesAreCachedDecrypted)
{
    installKey();
    const std::string json = "{\"skeleton\":{\"spine\":\"3.6.53\"}}";
    const std::string path = dir.write("secret.json", encrypt(json));
    const std::string packed = dir.write("packed.json", encrypt(json, kKey, kSign, true));
    EXPECT_EQ(read(path), json);
    EXPECT_EQ(read(path), json);
    EXPECT_EQ(read(packed), json);
    EXPECT_EQ(engineReads, 2);
}

}  // namespace
