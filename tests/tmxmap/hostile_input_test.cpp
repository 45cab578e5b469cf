// Tilesets and layers with values no editor writes (found by the fuzz targets): a tile's rectangle
// is then the empty rectangle or one of the tile's size, computed without overflow, and a layer's
// opacity stays within 0..255.
#include <string>

#include <gtest/gtest.h>

#include "2d/CCTMXXMLParser.h"
#include "base/CCAutoreleasePool.h"

using cocos2d::Rect;
using cocos2d::TMXMapInfo;

namespace {

// createWithXML hands out autoreleased objects, and no engine loop runs here to empty the pool, so
// the fixture clears it after each test. A map info pointer is therefore good only inside the test
// that made it.
class HostileTileset : public testing::Test {
protected:
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
};

// Both arguments are pasted as raw attribute text, so a case can pass values such as "nan" that a
// typed helper could not express. The single CSV value matches the 1 x 1 map.
std::string mapWithTileset(const std::string& tileset, const std::string& image)
{
    return "<map width=\"1\" height=\"1\" tilewidth=\"16\" tileheight=\"16\"><tileset firstgid=\"1\" " + tileset +
           "><image source=\"t.png\" " + image + "/></tileset><layer name=\"l\"><data encoding=\"csv\">1</data>"
           "</layer></map>";
}

// The ordinary case shows the arithmetic: (55 - 2 x 1 + 2) / (16 + 2) gives 3 whole columns, GID 5
// is tile 4, thus column 1 of row 1, at x = 1 x 18 + 1 = 19 and y = 1 x 10 + 1 = 11. With spacing
// -16 the step is 16 - 16 = 0, so there is no column count to divide by and the rectangle is
// empty.
TEST_F(HostileTileset, ATilesRectangleIsEmptyOrOfTheTileSize)
{
    const struct {
        const char* name;
        std::string tileset, image;
        uint32_t gid;
        // The negative margin's x is written as the float sum the parser should reach: near 2^31
        // floats lie 128 apart, so adding 16 rounds back to -2147483648.
        Rect expected;
    } cases[] = {
        {"image wider than an int of columns", "tilewidth=\"16\" tileheight=\"16\" spacing=\"1\" margin=\"2\"",
         "width=\"429496729570\" height=\"36\"", 3, Rect(36, 2, 16, 16)},
        {"margin beyond twice an int", "tilewidth=\"16\" tileheight=\"16\" margin=\"2147483647\"",
         "width=\"64\" height=\"64\"", 1, Rect()},
        {"negative margin", "tilewidth=\"16\" tileheight=\"16\" margin=\"-2147483648\"", "width=\"64\" height=\"64\"",
         2, Rect(16.0f - 2147483648.0f, -2147483648.0f, 16, 16)},
        {"tile width not a number", "tilewidth=\"nan\" tileheight=\"16\"", "width=\"64\" height=\"64\"", 1, Rect()},
        {"infinite tile width", "tilewidth=\"inf\" tileheight=\"16\"", "width=\"64\" height=\"64\"", 1, Rect()},
        {"infinite image", "tilewidth=\"16\" tileheight=\"16\"", "width=\"inf\" height=\"64\"", 5, Rect(64, 0, 16, 16)},
        {"spacing cancelling the tile", "tilewidth=\"16\" tileheight=\"16\" spacing=\"-16\"",
         "width=\"64\" height=\"64\"", 1, Rect()},
        {"ordinary", "tilewidth=\"16\" tileheight=\"8\" spacing=\"2\" margin=\"1\"", "width=\"55\" height=\"64\"", 5,
         Rect(19, 11, 16, 8)},
    };
    for (const auto& c : cases) {
        TMXMapInfo* info = TMXMapInfo::createWithXML(mapWithTileset(c.tileset, c.image), "");
        ASSERT_NE(info, nullptr) << c.name;
        // Checked with ASSERT because the next line indexes the list.
        ASSERT_EQ(info->getTilesets().size(), 1u) << c.name;
        EXPECT_EQ(info->getTilesets().at(0)->getRectForGID(c.gid), c.expected) << c.name;
    }
}

// In range, the value is scaled by 255 and rounded: 0.5 gives 127.5 and so 128, where truncation
// would give 127. Infinities clamp by their sign, while the sign of a NaN makes no difference.
TEST_F(HostileTileset, ALayersOpacityIsClampedAndNotANumberCountsAsUnset)
{
    const struct {
        const char* opacity;
        unsigned char expected;
    } cases[] = {{"nan", 255}, {"-nan", 255}, {"inf", 255}, {"-inf", 0}, {"2", 255}, {"-1", 0}, {"0.5", 128}};
    for (const auto& c : cases) {
        const std::string map = std::string("<map width=\"1\" height=\"1\"><layer name=\"l\" opacity=\"") + c.opacity +
                                "\"><data encoding=\"csv\">0</data></layer></map>";
        TMXMapInfo* info = TMXMapInfo::createWithXML(map, "");
        ASSERT_NE(info, nullptr) << c.opacity;
        EXPECT_EQ(info->getLayers().at(0)->_opacity, c.expected) << c.opacity;
    }
}

}  // namespace
