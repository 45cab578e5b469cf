// The engine's TMX parser on maps the map editor wrote (its own examples, with the editor's
// exports as the oracle) and on maps of our own in every layer encoding, and what it refuses.
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "2d/CCTMXXMLParser.h"
#include "base/CCAutoreleasePool.h"
#include "cocos2d/test_seams.h"
#include "platform/CCFileUtils.h"
#include "openssl_base64.h"
#include "temp_dir.h"
#include "tiled_oracle.h"
#include "tmx_fixtures.h"

using cocos2d::TMXLayerInfo;
using cocos2d::TMXMapInfo;
using cocos2d::Value;
using namespace tmxtest;

namespace {

// Where the Linux package puts the editor's examples. Tests that use them first look whether the
// file can be read.
const std::string kExamples = "/usr/share/doc/tiled/examples/";

// Base of the parameterized suites below as well. It empties the autorelease pool after each test,
// which frees the map infos that create returned.
class ParserTest : public testing::Test {
protected:
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
};

// Copies the tiles out so that vectors can be compared. The layer must have tile data of width x
// height values; a null _tiles has to be ruled out by the caller, as expectSameAsEditor does.
std::vector<uint32_t> tilesOf(const TMXLayerInfo* layer)
{
    // The size is held in floats; whole numbers this small multiply exactly, 10 x 8 to 80.
    const size_t count = static_cast<size_t>(layer->_layerSize.width * layer->_layerSize.height);
    return std::vector<uint32_t>(layer->_tiles, layer->_tiles + count);
}

// An unknown name gives -1, which equals none of the engine's numbers, so a new orientation fails
// the comparison instead of passing for orthogonal.
int orientationNumber(const std::string& name)
{
    if (name == "orthogonal") return cocos2d::TMXOrientationOrtho;
    if (name == "hexagonal") return cocos2d::TMXOrientationHex;
    if (name == "isometric") return cocos2d::TMXOrientationIso;
    if (name == "staggered") return cocos2d::TMXOrientationStaggered;
    return -1;
}

// What the editor's CSV export writes for a stored tile value.
int64_t editorCsvValue(uint32_t gid, const std::vector<int>& firstGids)
{
    // Zero means an empty cell in the file, but the export numbers tiles from 0 within their
    // tileset, so it needs -1 for "empty".
    if (gid == 0) return -1;
    const uint32_t flags = gid & cocos2d::kTMXFlipedAll;
    const uint32_t id = gid & cocos2d::kTMXFlippedMask;
    // The tile belongs to the tileset with the highest first GID that is not above it. Taking the
    // maximum makes the order of the list irrelevant; with no match, 0 leaves the id as it is.
    int firstGid = 0;
    for (int first : firstGids) {
        if (static_cast<uint32_t>(first) <= id) firstGid = std::max(firstGid, first);
    }
    // With first GIDs 1 and 17, a horizontally flipped 22 is tile 5 of the second tileset: 5 with
    // the top bit set, which as a signed 32-bit number is -2147483643.
    return static_cast<int32_t>((id - static_cast<uint32_t>(firstGid)) | flags);
}

// Compares everything both readers report: map header, properties, tilesets, tile properties and
// layers with their cells. Both sides are turned into text by describe, so a value stored with
// another type counts as a difference.
void expectSameAsEditor(TMXMapInfo* info, const TiledMap& tiled)
{
    EXPECT_EQ(info->getOrientation(), orientationNumber(tiled.orientation));
    EXPECT_EQ(info->getMapSize(), cocos2d::Size(static_cast<float>(tiled.width), static_cast<float>(tiled.height)));
    EXPECT_EQ(info->getTileSize(),
              cocos2d::Size(static_cast<float>(tiled.tileWidth), static_cast<float>(tiled.tileHeight)));
    EXPECT_EQ(describe(info->getProperties()), describe(tiled.properties));

    // Collected from the engine's side and compared at once, because the conversion of the layers'
    // cells below relies on them.
    std::vector<int> firstGids;
    for (auto* tileset : info->getTilesets()) firstGids.push_back(tileset->_firstGid);
    EXPECT_EQ(firstGids, tiled.firstGids);

    // Ordered maps of texts give one comparison whatever order the engine stores its entries in,
    // and a readable failure message.
    std::map<int, std::string> ours;
    std::map<int, std::string> theirs;
    for (const auto& entry : info->getTileProperties()) ours[entry.first] = describe(entry.second);
    for (const auto& entry : tiled.tileProperties) theirs[entry.first] = describe(entry.second);
    EXPECT_EQ(ours, theirs);

    // An ASSERT, because the loop indexes the engine's list by the editor's count. It leaves just
    // this helper, not the calling test.
    ASSERT_EQ(info->getLayers().size(), static_cast<ssize_t>(tiled.layers.size()));
    for (size_t i = 0; i < tiled.layers.size(); ++i) {
        TMXLayerInfo* layer = info->getLayers().at(static_cast<ssize_t>(i));
        const TiledLayer& expected = tiled.layers[i];
        // Adds the layer's name to every failure reported in this pass of the loop.
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(layer->_name, expected.name);
        EXPECT_EQ(layer->_layerSize,
                  cocos2d::Size(static_cast<float>(expected.width), static_cast<float>(expected.height)));
        EXPECT_EQ(describe(layer->getProperties()), describe(expected.properties));
        // tilesOf reads through this pointer.
        ASSERT_NE(layer->_tiles, nullptr);
        std::vector<int64_t> csv;
        for (uint32_t gid : tilesOf(layer)) csv.push_back(editorCsvValue(gid, firstGids));
        EXPECT_EQ(csv, expected.csv);
    }
}

// ---- the editor's own example maps ----

class EditorExample : public ParserTest, public testing::WithParamInterface<const char*> {};

// Without the editor or the example file the test is skipped rather than failed, so the suite also
// runs on machines without them.
TEST_P(EditorExample, ReadsAsTheEditorReadsIt)
{
    const std::string path = kExamples + GetParam();
    if (!tiledInstalled() || access(path.c_str(), R_OK) != 0) GTEST_SKIP() << "the map editor (tiled) is not installed";
    std::string error;
    const auto tiled = readWithTiled(path, &error);
    // The reason comes from the oracle: an exit code with output, a Lua export that does not load
    // or a CSV file that is absent.
    ASSERT_TRUE(tiled) << error;
    TMXMapInfo* info = TMXMapInfo::create(path);
    ASSERT_NE(info, nullptr);
    expectSameAsEditor(info, *tiled);
}

// External and embedded tilesets, base64 with zlib and CSV, all four orientations' numbers but
// staggered (whose only example is gzip-compressed: see below), flip bits, tile properties.
INSTANTIATE_TEST_SUITE_P(Tiled, EditorExample,
                         testing::Values("desert.tmx", "hexagonal-mini.tmx", "isometric_grass_and_water.tmx",
                                         "perspective_walls.tmx", "sewers.tmx", "test_hexagonal_tile_60x60x30.tmx",
                                         "rpg/island.tmx"));

// ---- maps of our own, in every layer encoding ----

class Encodings : public ParserTest, public testing::WithParamInterface<Encoding> {};

// Every property is the string the file holds, whatever type it declares, as the engine stores it.
TEST_P(Encodings, KeepsEveryPropertyAsWrittenAndEveryFlipBit)
{
    // Writes the map, its external tileset and their directories in the encoding under test; the
    // expectations below are the same for all of them.
    OwnMapFiles files(GetParam());
    TMXMapInfo* info = TMXMapInfo::create(files.path);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getMapSize(), cocos2d::Size(10, 8));
    EXPECT_EQ(info->getTileSize(), cocos2d::Size(32, 16));
    EXPECT_EQ(info->getOrientation(), cocos2d::TMXOrientationOrtho);

    EXPECT_EQ(describe(info->getProperties()),
              "map{gravity=string:9.5,level=string:7,night=string:true,notes=string:line one\nline two,"
              "tint=string:#ff102030,title=string:Stone & wake,}");
    ASSERT_EQ(info->getLayers().size(), 2);
    TMXLayerInfo* ground = info->getLayers().at(0);
    EXPECT_EQ(ground->_name, "ground");
    EXPECT_EQ(tilesOf(ground), groundTiles());
    EXPECT_EQ(describe(ground->getProperties()), "map{depth=string:-2,}");
    // The last cell of the second layer: a shift or a short read in decoding would show up here.
    EXPECT_EQ(info->getLayers().at(1)->_tiles[79], 22u);

    ASSERT_EQ(info->getTilesets().size(), 2);
    auto* embedded = info->getTilesets().at(0);
    auto* external = info->getTilesets().at(1);
    EXPECT_EQ(embedded->_firstGid, 1);
    EXPECT_EQ(external->_firstGid, 17);
    EXPECT_EQ(external->_name, "ground");
    // An image path is resolved against the file that names it: the map's directory for the
    // embedded tileset, the tileset's own for the external one. The ".." stays in the path, which
    // is not normalized.
    EXPECT_EQ(embedded->_sourceImage, files.dir.path() + "/maps/ground.png");
    EXPECT_EQ(external->_sourceImage, files.dir.path() + "/maps/../sets/ground.png");
    // The name as the file has it, before any directory is put in front.
    EXPECT_EQ(external->_originSourceImage, "ground.png");
    // The flip bit must be masked off before the tile is located: GID 6 is tile 5, which in four
    // columns of 32 x 16 tiles is column 1 of row 1, at (32, 16).
    EXPECT_EQ(embedded->getRectForGID(6 | 0x80000000u), cocos2d::Rect(32, 16, 32, 16));

    const auto& tiles = info->getTileProperties();
    // Two tiles with properties in each of two tilesets, stored under their map-wide GIDs. Tile 0
    // gives 1 and 17, tile 5 gives 6 and 22.
    EXPECT_EQ(tiles.size(), 4u);
    for (int gid : {1, 17}) {
        // Has to stop the test on failure, since at() throws for a key that is absent.
        ASSERT_EQ(tiles.count(gid), 1u) << gid;
        EXPECT_EQ(describe(tiles.at(gid)), "map{cost=string:3,solid=string:true,}");
    }
    for (int gid : {6, 22}) {
        ASSERT_EQ(tiles.count(gid), 1u) << gid;
        EXPECT_EQ(describe(tiles.at(gid)), "map{kind=string:water,speed=string:0.25,}");
    }
}

// The opposite direction to the examples: here the files are ours, and the editor confirms that
// they are real maps and that the expectations built on them are not just our own reading.
TEST_P(Encodings, TheEditorReadsOurMapsAsWeDo)
{
    if (!tiledInstalled()) GTEST_SKIP() << "the map editor (tiled) is not installed";
    OwnMapFiles files(GetParam());
    std::string error;
    const auto tiled = readWithTiled(files.path, &error);
    ASSERT_TRUE(tiled) << error;
    TMXMapInfo* info = TMXMapInfo::create(files.path);
    ASSERT_NE(info, nullptr);
    expectSameAsEditor(info, *tiled);
}

// Tile data that holds one value fewer or one more than the layer's cells is refused.
TEST_P(Encodings, RefusesTileDataOfTheWrongLength)
{
    // 79 and 81 values for 80 cells.
    for (int change : {-1, +1}) {
        Map map = ownMap();
        // The fill value matters just for the longer case, where a valid GID is appended; nothing
        // but the count is then wrong.
        map.layers[0].tiles.resize(static_cast<size_t>(80 + change), 7u);
        OwnMapFiles files(GetParam(), map);
        cocos2d::seams::LogCapture log;
        EXPECT_EQ(TMXMapInfo::create(files.path), nullptr) << change;
        EXPECT_FALSE(log.lines().empty());
    }
}

// The generator puts the encoding's name into the test's name. gtest requires such names to be
// unique and made of letters, digits and underscores, which binds any entry added to kEncodings.
INSTANTIATE_TEST_SUITE_P(Tmx, Encodings, testing::ValuesIn(kEncodings),
                         [](const testing::TestParamInfo<Encoding>& info) { return std::string(info.param.name); });

// The first two cases leave the stagger attributes out and so fix the defaults, axis Y and index
// odd. The other two write them, once against the defaults and once equal to them.
TEST_F(ParserTest, OrientationNumbersAndStaggering)
{
    struct Case {
        const char* orientation;
        // Written with a leading space, as the text joins the other attributes of the map tag.
        const char* attributes;
        int number;
        int axis;
        int index;
        int hexSide;
    };
    const Case cases[] = {
        {"orthogonal", "", cocos2d::TMXOrientationOrtho, cocos2d::TMXStaggerAxis_Y, cocos2d::TMXStaggerIndex_Odd, 0},
        {"isometric", "", cocos2d::TMXOrientationIso, cocos2d::TMXStaggerAxis_Y, cocos2d::TMXStaggerIndex_Odd, 0},
        {"staggered", " staggeraxis=\"x\" staggerindex=\"even\"", cocos2d::TMXOrientationStaggered,
         cocos2d::TMXStaggerAxis_X, cocos2d::TMXStaggerIndex_Even, 0},
        {"hexagonal", " hexsidelength=\"6\" staggeraxis=\"y\" staggerindex=\"odd\"", cocos2d::TMXOrientationHex,
         cocos2d::TMXStaggerAxis_Y, cocos2d::TMXStaggerIndex_Odd, 6},
    };
    for (const Case& c : cases) {
        Map map = ownMap();
        map.orientation = c.orientation;
        map.extraAttributes = c.attributes;
        // The encoding plays no part in these checks, so one is enough.
        OwnMapFiles files(kEncodings[3], map);
        TMXMapInfo* info = TMXMapInfo::create(files.path);
        ASSERT_NE(info, nullptr) << c.orientation;
        EXPECT_EQ(info->getOrientation(), c.number) << c.orientation;
        EXPECT_EQ(info->getStaggerAxis(), c.axis) << c.orientation;
        EXPECT_EQ(info->getStaggerIndex(), c.index) << c.orientation;
        EXPECT_EQ(info->getHexSideLength(), c.hexSide) << c.orientation;
    }
}

// Layer b sits inside a group, and an object group comes before it; neither may change the order
// or drop a layer.
TEST_F(ParserTest, LayersInsideGroupsComeInMapOrder)
{
    const std::string tmx =
        "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
        "<layer name=\"a\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,2</data></layer>"
        "<objectgroup name=\"things\"/>"
        "<group name=\"g\"><layer name=\"b\" width=\"2\" height=\"1\"><data encoding=\"csv\">3,4</data></layer></group>"
        "<layer name=\"c\" width=\"2\" height=\"1\"><data encoding=\"csv\">5,6</data></layer></map>";
    TMXMapInfo* info = TMXMapInfo::createWithXML(tmx, "");
    ASSERT_NE(info, nullptr);
    std::vector<std::string> names;
    // The second tile is joined to the name, so that "b4" proves the layer got its own data and
    // not a neighbour's.
    for (auto* layer : info->getLayers()) names.push_back(layer->_name + std::to_string(layer->_tiles[1]));
    EXPECT_EQ(names, (std::vector<std::string>{"a2", "b4", "c6"}));
}

// Maps that are refused as a whole, cleanly (no crash, no read past the data, nothing huge
// allocated): create gives null.
TEST_F(ParserTest, RefusesWhatIsNotAMapItCanHold)
{
    // 16 x 2^20 values of four bytes. The layer it is put in has 80 cells and so needs 320 bytes,
    // which means that inflating has to stop long before the end.
    const std::string zeros = littleEndian(std::vector<uint32_t>(16u << 20, 0));  // 64 MiB inflated
    const std::string bomb = swtest::opensslBase64(deflateBytes(zeros, false));
    // A map that is valid apart from what a case passes in, so that a refusal can be traced to
    // that one part.
    auto layer = [](const std::string& attributes, const std::string& data) {
        return "<map orientation=\"orthogonal\" width=\"10\" height=\"8\" tilewidth=\"8\" tileheight=\"8\">"
               "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\"/>"
               "<layer name=\"l\" " + attributes + ">" + data + "</layer></map>";
    };
    struct Case {
        const char* name;
        std::string file;
    };
    // These layers give no size and take the map's 4096 x 4096. Each is allowed alone; it is their
    // sum that goes over the limit.
    std::string fiveLargeLayers;
    for (int i = 0; i < 5; ++i) fiveLargeLayers += "<layer name=\"l\"/>";
    // Cases replace the first value by appending substr(1), which starts at the first comma. The
    // count stays 80, so it is the bad value that is refused and not the length.
    std::string zeros80;
    for (int i = 0; i < 80; ++i) zeros80 += i ? ",0" : "0";
    const std::string good = layer("width=\"10\" height=\"8\"", "<data encoding=\"csv\">" + zeros80 + "</data>");
    // Cases are kept right in all but one respect where possible. The zstd data is 320 bytes long,
    // just what 80 cells take, which leaves the compression as the reason, and 4294967296 is 2^32,
    // one more than a 32-bit value can hold.
    const Case cases[] = {
        {"NotXml", "this is not a map"},
        {"NotAMap", "<tileset name=\"t\"/>"},
        {"MapTooLarge", "<map orientation=\"orthogonal\" width=\"100000\" height=\"100000\" tilewidth=\"8\" "
                        "tileheight=\"8\"><layer name=\"l\"><data encoding=\"csv\">0</data></layer></map>"},
        {"LayerTooLarge", layer("width=\"65536\" height=\"65536\"", "<data encoding=\"csv\">0</data>")},
        {"LayersTooLargeTogether",  // five of the largest layers, refused before the fifth is read
         "<map orientation=\"orthogonal\" width=\"4096\" height=\"4096\" tilewidth=\"8\" tileheight=\"8\">" +
             fiveLargeLayers + "</map>"},
        {"ZeroWidth", layer("width=\"0\" height=\"8\"", "<data encoding=\"csv\"></data>")},
        {"WidthNotANumber", layer("width=\"ten\" height=\"8\"", "<data encoding=\"csv\">0</data>")},
        {"InflatesPastTheLayer", layer("width=\"10\" height=\"8\"",
                                       "<data encoding=\"base64\" compression=\"zlib\">" + bomb + "</data>")},
        {"BrokenZlib", layer("width=\"10\" height=\"8\"",
                             "<data encoding=\"base64\" compression=\"zlib\">AAAAAAAAAAAAAAAA</data>")},
        {"BrokenBase64", layer("width=\"10\" height=\"8\"", "<data encoding=\"base64\">*not base64*</data>")},
        {"Zstd", layer("width=\"10\" height=\"8\"", "<data encoding=\"base64\" compression=\"zstd\">" +
                                                      swtest::opensslBase64(std::string(320, '\0')) + "</data>")},
        {"CsvValueOver32Bits", layer("width=\"10\" height=\"8\"",
                                     "<data encoding=\"csv\">4294967296" + zeros80.substr(1) + "</data>")},
        {"CsvNegativeValue", layer("width=\"10\" height=\"8\"", "<data encoding=\"csv\">-1" + zeros80.substr(1) + "</data>")},
        {"CsvGarbage", layer("width=\"10\" height=\"8\"", "<data encoding=\"csv\">x" + zeros80.substr(1) + "</data>")},
        {"Infinite", "<map orientation=\"orthogonal\" width=\"10\" height=\"8\" tilewidth=\"8\" tileheight=\"8\" "
                     "infinite=\"1\"><layer name=\"l\" width=\"10\" height=\"8\"><data encoding=\"csv\">"
                     "<chunk x=\"0\" y=\"0\" width=\"16\" height=\"16\">0</chunk></data></layer></map>"},
        {"MissingExternalTileset",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
         "<tileset firstgid=\"1\" source=\"nowhere.tsx\"/></map>"},
    };
    swtest::TempDir dir;
    // The control: if the map built by the helper did not load, the refusals built with it below
    // would prove nothing.
    ASSERT_NE(TMXMapInfo::create(dir.write("good.tmx", good)), nullptr);
    for (const Case& c : cases) {
        cocos2d::seams::LogCapture log;
        EXPECT_EQ(TMXMapInfo::create(dir.write(std::string(c.name) + ".tmx", c.file)), nullptr) << c.name;
        // A refusal must also leave a message, since null alone does not tell a user what is wrong
        // with the map.
        EXPECT_FALSE(log.lines().empty()) << c.name;
    }
    // Outside the loop because there is no content to write; no log line is demanded here.
    EXPECT_EQ(TMXMapInfo::create(dir.path() + "/missing.tmx"), nullptr);
}

// A gzip-compressed map file is not a map format: the editor's own .tmx.gz example is refused.
TEST_F(ParserTest, AGzippedMapFileIsRefused)
{
    swtest::TempDir dir;
    const std::string path =
        dir.write("own.tmx.gz", deflateBytes(mapText(ownMap(), kEncodings[1]), true));
    EXPECT_EQ(TMXMapInfo::create(path), nullptr);
    const std::string example = kExamples + "isometric_staggered_grass_and_water.tmx.gz";
    // The editor's example is an extra. Without it the test has still covered the case with the
    // file it wrote itself.
    if (access(example.c_str(), R_OK) == 0) {
        EXPECT_EQ(TMXMapInfo::create(example), nullptr);
    }
}

}  // namespace
