// Symbols that a real reader decodes: each mode filling versions 1, 7 and 40, rendered to PNG
// with a quiet zone and read back byte for byte by zbarimg.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "QrEncoder.h"
#include "qr_oracles.h"
#include "qr_texts.h"
#include "temp_dir.h"

namespace {

// A mode with a long text that the encoder should keep in that mode; the tests take the longest
// prefix that fits. The step keeps a cut from splitting a two-byte Kanji character.
struct ModeText
{
    const char* name;
    int mode;
    std::string pool;
    int step;  // bytes per character
};

// The suite below picks entries by index with Range(0, 4), so that range must follow any change in
// the number of rows.
const ModeText kModeTexts[] = {
    {"Numeric", QrEncoder::kModeNumeric, qrtest::repeated("31415926535897932384626433", 8000), 1},
    {"Alphanumeric", QrEncoder::kModeAlphanumeric,
     qrtest::repeated("THE QUICK BROWN FOX 12 JUMPS OVER THE LAZY DOG 345 $%*+-./:", 8000), 1},
    {"Byte", QrEncoder::kModeByte,
     qrtest::repeated("the quick brown fox jumps over the lazy dog; caf\xc3\xa9 ", 8000), 1},
    {"Kanji", QrEncoder::kModeKanji, qrtest::kanjiText(8000), 2},
};

class QrDecode : public testing::TestWithParam<std::tuple<int, int>>
{
};

TEST_P(QrDecode, ZbarReadsTheFullSymbolBack)
{
    const ModeText& mode = kModeTexts[std::get<0>(GetParam())];
    int version = std::get<1>(GetParam());
    // Level L leaves the most room for data, so version 40 is tried at its largest capacity.
    int level = version == 40 ? QrEncoder::kLevelL : QrEncoder::kLevelM;
    auto encoder = std::make_unique<QrEncoder>();
    std::string text = qrtest::longestFitting(*encoder, mode.pool, level, version, mode.step);
    ASSERT_TRUE(encoder->encodeData(level, version, false, -1, text.data(),
                                    static_cast<int>(text.size())));
    // 21, 45 and 177 modules for versions 1, 7 and 40.
    ASSERT_EQ(encoder->symbolSize, 4 * version + 17);
    // A text split into several segments would no longer test the one mode on its own.
    ASSERT_EQ(encoder->segmentCount, 1);
    ASSERT_EQ(encoder->segmentModes[0], mode.mode);

    swtest::TempDir dir;
    std::string path = dir.path() + "/symbol.png";
    // Four pixels a module and four quiet modules a side: version 1 becomes (21 + 8) * 4 = 116
    // pixels square.
    ASSERT_TRUE(qrtest::writePng(*encoder, path, 4, 4));
    EXPECT_EQ(qrtest::zbarDecode(path), text);
}

// Twelve tests, with names such as "KanjiVersion40"; gtest wants them unique and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(EachModeAndSize, QrDecode,
                         testing::Combine(testing::Range(0, 4), testing::Values(1, 7, 40)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kModeTexts[std::get<0>(info.param)].name) +
                                    "Version" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
