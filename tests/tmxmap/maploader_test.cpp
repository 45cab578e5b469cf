// ZBMapLoader on real map files, called from native code: outside a script a failed check only
// logs and the call goes on, reading nothing.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZBMapLoader.h"
#include "base/CCAutoreleasePool.h"
#include "cocos2d/test_seams.h"
#include "tiled_oracle.h"
#include "tmx_fixtures.h"

using cocos2d::Vec2;
using cocos2d::ZBMapLoader;
using namespace tmxtest;

namespace {

// The own map with two more layers: a second "ground" and one without tile data.
std::string withMoreLayers(const std::string& tmx)
{
    // One value for each of the 10 x 8 cells, all 9, so that this "ground" can be told from the
    // first one.
    std::string more = " <layer name=\"ground\" width=\"10\" height=\"8\"><data encoding=\"csv\">";
    for (int i = 0; i < 80; ++i) more += i ? ",9" : "9";
    more += "</data></layer>\n <layer name=\"nodata\" width=\"10\" height=\"8\"/>\n</map>";
    // The text is cut before its last closing tag, and the added text brings its own, so the new
    // layers come after the map's own.
    return tmx.substr(0, tmx.rfind("</map>")) + more;
}

class MapLoaderTest : public testing::Test {
protected:
    // The file goes into maps/ beside the own map because the external tileset is named relative
    // to the map's directory. The ASSERT keeps a test body from running with a null loader.
    void SetUp() override
    {
        path = files.dir.write("maps/more.tmx", withMoreLayers(mapText(ownMap(), kEncodings[3])));
        loader = ZBMapLoader::create(path);
        ASSERT_NE(loader, nullptr);
    }
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

    // Writes the own map and its tileset files; its directory also receives more.tmx.
    OwnMapFiles files{kEncodings[1]};
    std::string path;
    // Not owned: the autorelease pool holds the reference, and TearDown lets it go. A test that
    // clears the pool earlier has to retain the loader first.
    ZBMapLoader* loader = nullptr;
};

// The tilesets start at GID 1 and 17, so GID 6 is tile 5 of the first and 17 is tile 0 of the
// second. A tile without properties and a GID that cannot exist both give a null value, not an
// empty map.
TEST_F(MapLoaderTest, CopiesTheMapsInformation)
{
    EXPECT_EQ(loader->getMapSize(), cocos2d::Size(10, 8));
    EXPECT_EQ(loader->getTileSize(), cocos2d::Size(32, 16));
    EXPECT_EQ(loader->getMapOrientation(), 0);
    EXPECT_EQ(describe(loader->getProperties()["level"]), "string:7");
    EXPECT_EQ(describe(loader->getPropertiesForGID(6)), "map{kind=string:water,speed=string:0.25,}");
    EXPECT_EQ(describe(loader->getPropertiesForGID(17)), "map{cost=string:3,solid=string:true,}");
    EXPECT_TRUE(loader->getPropertiesForGID(2).isNull());
    EXPECT_TRUE(loader->getPropertiesForGID(-1).isNull());
}

// A position becomes the index y x width + x, truncated once at the end. Position (3.7, 2.5)
// therefore reads cell 28; truncating the coordinates first would give 23.
TEST_F(MapLoaderTest, StoredValuesAtPositions)
{
    const std::vector<uint32_t> tiles = groundTiles();
    // The loader returns a signed int, so a stored value with the top bit set has to be compared
    // as its negative counterpart.
    auto at = [&](int index) { return static_cast<int>(static_cast<int32_t>(tiles[static_cast<size_t>(index)])); };
    struct Case {
        Vec2 position;
        int index;
    };
    const Case cases[] = {
        {{3, 2}, 23},      // the 24th value: flipped horizontally, so negative
        {{3.7f, 2.5f}, 28},  // 2.5 x 10 + 3.7 = 28.7, truncated
        {{9.5f, 0}, 9},
        {{0, 0}, 0},
        {{9, 7}, 79},  // all three flip bits
    };
    // Captures across all the reads below, to show that valid positions log nothing.
    cocos2d::seams::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(loader->getGIDAt("ground", c.position), at(c.index)) << c.index;
    }
    EXPECT_LT(loader->getGIDAt("ground", {3, 2}), 0);
    // The horizontal flip bit on GID 6: 2147483654 - 4294967296 = -2147483642.
    EXPECT_EQ(loader->getGIDAt("ground", {3, 2}), static_cast<int>(0x80000006u - 0x100000000ull));
    EXPECT_EQ(loader->getGIDAt("top", {9, 7}), 22);
    EXPECT_TRUE(log.lines().empty());
    // The first of two layers with one name answers; names are compared exactly.
    EXPECT_EQ(loader->getLayerInfo("ground"), loader->getLayerInfo("ground"));
    // The own map's first cell is empty, while the added "ground" holds 9 there, so 0 proves which
    // layer answered.
    EXPECT_EQ(loader->getLayerInfo("ground")->_tiles[0], 0u);
    EXPECT_EQ(loader->getLayerInfo("Ground"), nullptr);
}

// An unknown layer name is an ordinary miss, 0 without a log line, whereas an empty name, a bad
// position or a layer without tiles fails a check. Every case gives 0, so the log is what tells
// them apart.
TEST_F(MapLoaderTest, FailedChecksLogAndReadNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* layer;
        Vec2 position;
        std::vector<std::string> log;
    };
    // Shared by five cases. The NaN case matters because NaN compares false with everything, so a
    // check that merely looked for "too small" or "too large" would let it through.
    const std::string position = "Assert failed: TMXLayerInfo: invalid position";
    const Case cases[] = {
        {"ground", {10, 0}, {position}},
        {"ground", {0, 8}, {position}},
        {"ground", {-0.5f, 0}, {position}},
        {"ground", {nan, 0}, {position}},
        {"ground", {9.5f, 7.5f}, {position}},  // inside the layer, but 7.5 x 10 + 9.5 is past its tiles
        {"Ground", {0, 0}, {}},
        {"missing", {0, 0}, {}},
        {"nodata", {0, 0}, {"Assert failed: TMXLayerInfo: the tiles map has been released"}},
        {"", {0, 0}, {"Assert failed: Invalid layer name!", "Assert failed: Invalid layer name!"}},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the exact comparison sees that case's lines alone.
        cocos2d::seams::LogCapture log;
        EXPECT_EQ(loader->getGIDAt(c.layer, c.position), 0) << c.layer << " " << c.position.x;
        EXPECT_EQ(log.lines(), c.log) << c.layer << " " << c.position.x;
    }
}

// The loader has to hold its own reference to the layers, since the map info they came from is
// autoreleased.
TEST_F(MapLoaderTest, TheLayersOutliveThePool)
{
    // The loader is in the same pool; without this reference the clear below would destroy it too.
    loader->retain();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();  // the map info's own reference goes
    EXPECT_EQ(loader->getGIDAt("top", {0, 0}), 5);
    // Balances the retain and gives up the last reference, so the loader must not be used after
    // this.
    loader->release();
}

// A plain TEST without the fixture, since each create call here takes a different path; the pool
// is cleared by hand at the end.
TEST(MapLoaderCreate, FailuresAreLoggedAndGiveNull)
{
    OwnMapFiles files{kEncodings[0]};
    const std::string noTilesets = files.dir.write(
        "bare.tmx", "<map orientation=\"isometric\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"4\">"
                    "<layer name=\"l\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,2</data></layer></map>");
    {
        cocos2d::seams::LogCapture log;
        // The empty name is caught by a check of its own, with its own message.
        EXPECT_EQ(ZBMapLoader::create(""), nullptr);
        EXPECT_TRUE(log.contains("Assert failed: ZBMapLoader: tmx file should not be empty"));
    }
    {
        cocos2d::seams::LogCapture log;
        // A file that is not there and one that is not XML both end in null.
        EXPECT_EQ(ZBMapLoader::create(files.dir.path() + "/nowhere.tmx"), nullptr);
        EXPECT_EQ(ZBMapLoader::create(files.dir.write("junk.tmx", "<map")), nullptr);
    }
    {
        // Built all the same after the check.
        cocos2d::seams::LogCapture log;
        ZBMapLoader* bare = ZBMapLoader::create(noTilesets);
        ASSERT_NE(bare, nullptr);
        // The exact list shows that the absence of tilesets is the one complaint; orientation and
        // tiles below are still read.
        EXPECT_EQ(log.lines(), std::vector<std::string>{"Assert failed: ZBMapLoader: Map not found. Please check the filename."});
        EXPECT_EQ(bare->getMapOrientation(), 2);
        EXPECT_EQ(bare->getGIDAt("l", {1, 0}), 2);
    }
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace
