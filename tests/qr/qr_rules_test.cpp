// The encoder's own rules: segmentation and bit counts, version choice and capacity limits,
// refused requests, the terminator, the mask penalty and the automatic mask.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QrEncoder.h"
#include "qr_texts.h"

namespace {

using Segments = std::vector<std::pair<int, int>>;  // mode, length in bytes

constexpr int N = QrEncoder::kModeNumeric;
constexpr int A = QrEncoder::kModeAlphanumeric;
constexpr int B = QrEncoder::kModeByte;
constexpr int K = QrEncoder::kModeKanji;

struct EncodeCase
{
    const char* label;
    std::string text;
    int requestedVersion;
    bool autoExtent;
    int expectedVersion;  // 0: refused
    Segments segments;
    int bits;  // of the segments, without terminator and padding
};

const EncodeCase kEncodeCases[] = {
    {"alphanumeric absorbs the digits after it", "ABC123", 0, true, 1, {{A, 6}}, 46},
    {"alphanumeric absorbs the digits before it", "123ABC", 0, true, 1, {{A, 6}}, 46},
    {"short digit run inside 8-bit", "abc123def", 0, true, 1, {{B, 9}}, 84},
    {"long digit run inside 8-bit", "abc12345678def", 0, true, 1, {{B, 3}, {N, 8}, {B, 3}}, 113},
    {"long digit run inside alphanumeric", "AB12345678CD", 0, true, 1,
     {{A, 2}, {N, 8}, {A, 2}}, 89},
    {"digits then one 8-bit byte", "12345a", 0, true, 1, {{N, 5}, {B, 1}}, 51},
    {"equal bit counts keep the segments apart", "A1111111", 0, true, 1, {{A, 1}, {N, 7}}, 57},
    {"the alphanumeric after a merged pair joins it", "A1B", 0, true, 1, {{A, 3}}, 30},
    {"alphanumeric joins the 8-bit segment before it", "aA123", 0, true, 1, {{B, 2}, {N, 3}}, 52},
    {"alphanumeric joins the 8-bit segment after it", "123Aa", 0, true, 1, {{N, 3}, {B, 2}}, 52},
    {"digits and Kanji join the 8-bit byte before them", "a111\x93\x8c", 0, true, 1,
     {{B, 6}}, 60},
    {"Kanji and digits join the 8-bit byte after them", "\x93\x8c" "111a", 0, true, 1,
     {{B, 6}}, 60},
    {"an 8-bit segment after the pair joins too", "111\x93\x8c" "Aa", 0, true, 1,
     {{N, 3}, {B, 4}}, 68},
    {"a merge looks back at the pair before it", "\x93\x8c\x93\x8c" "11\x93\x8c", 0, true, 1,
     {{B, 8}}, 76},
    {"UTF-8 bytes read as Shift JIS Kanji", "\xE7\x9A\x84\xE7\x9A\x84", 0, true, 1, {{K, 6}}, 51},
    {"one Kanji pair and a lone byte become 8-bit", "\xE7\x9A\x84", 0, true, 1, {{B, 3}}, 36},
    {"text up to its first zero byte", std::string("AB\0CD", 5), 0, true, 1,
     {{A, 2}}, 24},
    {"requested version larger than needed", "ABC123", 5, false, 5, {{A, 6}}, 46},
    {"requested version 10-26 uses their count widths", "ABC123", 12, false, 12, {{A, 6}}, 48},
    {"requested version 27-40 uses their count widths", "ABC123", 30, false, 30, {{A, 6}}, 50},
    {"too small a version, extended", std::string(100, '7'), 1, true, 3, {{N, 100}}, 348},
    {"too small a version, not extended", std::string(100, '7'), 1, false, 0, {}, 0},
    {"8-bit capacity", std::string(2953, 'q'), 0, true, 40, {{B, 2953}}, 23644},
    {"8-bit capacity plus one", std::string(2954, 'q'), 0, true, 0, {}, 0},
    {"numeric capacity", std::string(7089, '9'), 0, true, 40, {{N, 7089}}, 23648},
    {"numeric capacity plus one", std::string(7090, '9'), 0, true, 0, {}, 0},
    {"alphanumeric capacity", std::string(4296, 'Q'), 0, true, 40, {{A, 4296}}, 23645},
    {"alphanumeric capacity plus one", std::string(4297, 'Q'), 0, true, 0, {}, 0},
    {"empty text", "", 0, true, 0, {}, 0},
};

TEST(QrEncoderRules, SegmentsBitCountsVersionsAndCapacityAtLevelL)
{
    auto encoder = std::make_unique<QrEncoder>();
    for (const EncodeCase& c : kEncodeCases)
    {
        SCOPED_TRACE(c.label);
        // Length 0: up to the first zero byte, as the node passes its text.
        bool encoded = encoder->encodeData(QrEncoder::kLevelL, c.requestedVersion, c.autoExtent,
                                           -1, c.text.c_str(), 0);
        if (c.expectedVersion == 0)
        {
            EXPECT_FALSE(encoded);
            continue;
        }
        ASSERT_TRUE(encoded);
        EXPECT_EQ(encoder->version, c.expectedVersion);
        EXPECT_EQ(encoder->symbolSize, 4 * c.expectedVersion + 17);
        Segments segments;
        for (int s = 0; s < encoder->segmentCount; ++s)
            segments.emplace_back(encoder->segmentModes[s], encoder->segmentLengths[s]);
        EXPECT_EQ(segments, c.segments);
        EXPECT_EQ(encoder->dataBitCount, c.bits);
    }
}

TEST(QrEncoderRules, ArgumentsOutsideTheTablesAreRefused)
{
    struct Request
    {
        int level, version, mask;
    };
    const Request kBad[] = {{-1, 0, -1}, {4, 0, -1}, {0, -1, -1}, {0, 41, -1}, {0, 0, -2}, {0, 0, 8}};
    auto encoder = std::make_unique<QrEncoder>();
    for (const Request& r : kBad)
        EXPECT_FALSE(encoder->encodeData(r.level, r.version, true, r.mask, "HELLO", 0))
            << r.level << " " << r.version << " " << r.mask;
    EXPECT_FALSE(encoder->encodeData(0, 0, true, -1, nullptr, 0));
    EXPECT_TRUE(encoder->encodeData(3, 40, false, 7, "HELLO", 0));
}

TEST(QrEncoderRules, TerminatorSurvivesAStreamEndingOnAByteBoundary)
{
    // "123": mode 0001, count 0000000011, 123 as 0001111011 -> exactly three bytes; then the
    // terminator's byte, then the pad codewords.
    auto encoder = std::make_unique<QrEncoder>();
    ASSERT_TRUE(encoder->encodeData(QrEncoder::kLevelL, 1, false, 0, "123", 0));
    ASSERT_EQ(encoder->dataBitCount, 24);
    const unsigned char expected[] = {0x10, 0x0C, 0x7B, 0x00, 0xEC, 0x11, 0xEC};
    EXPECT_EQ(std::memcmp(encoder->dataCodewords, expected, sizeof expected), 0);
}

TEST(QrEncoderRules, TextsChangingModeAtEveryByteStayInsideTheSegmentArrays)
{
    // One segment per byte before the merges: the longest text the arrays take, then longer ones.
    auto encoder = std::make_unique<QrEncoder>();
    std::string alternating = qrtest::repeated("a1", QrEncoder::kMaxTextLength);
    EXPECT_FALSE(encoder->encodeData(0, 0, true, -1, alternating.data(),
                                     static_cast<int>(alternating.size())));
    std::string mixed = qrtest::repeated("A1", QrEncoder::kMaxTextLength);
    EXPECT_FALSE(encoder->encodeData(0, 0, true, -1, mixed.data(), static_cast<int>(mixed.size())));
    std::string longer = qrtest::repeated("a1", 20000);
    EXPECT_FALSE(encoder->encodeData(0, 0, true, -1, longer.c_str(), 0));
    EXPECT_FALSE(encoder->encodeData(0, 0, true, -1, longer.data(), static_cast<int>(longer.size())));
    // Still fine for the next request.
    EXPECT_TRUE(encoder->encodeData(0, 0, true, -1, "a1", 0));
}

struct PenaltyCase
{
    const char* label;
    const char* row10;  // row 10 of a 21 x 21 light symbol ("" for other fixtures), 1 = dark
    bool checkerboard;
    int penalty;
    int lightFirst = 0;  // when set: that many light modules in column order, the rest dark
};

// Expected scores worked out by hand from the rules: runs of k >= 5 add k - 2, one-colour 2 x 2
// squares 3 each, 1:1:3:1:1 with light (or the edge) next to it and four light on a side 40,
// ten per 5 % of light modules away from 50 %.
const PenaltyCase kPenaltyCases[] = {
    {"all light", "", false, 798 + 1200 + 100},
    {"checkerboard", "", true, 0},
    {"finder-like at the left edge", "101110100000000000000", false, 2064},
    {"finder-like at the right edge", "000000000000001011101", false, 2064},
    {"finder-like, two light before and one after", "100101110101000000000", false, 1989},
    {"finder-like, four light after", "100101110100000000000", false, 2046},
    {"finder-like run touching a dark module", "110101110110000000000", false, 1987},
    // 241 light of 441 modules: 54.6 % floors to 54, under 5 away from 50 (45 % dark would be 5).
    {"balance floors the light percentage", "", false, 754 + 1137, 241},
};

TEST(QrEncoderRules, PenaltyScoresTheWholeSymbol)
{
    auto encoder = std::make_unique<QrEncoder>();
    for (const PenaltyCase& c : kPenaltyCases)
    {
        SCOPED_TRACE(c.label);
        encoder->symbolSize = 21;
        std::memset(encoder->modules, 0, sizeof encoder->modules);
        for (int x = 0; x < 21; ++x)
            for (int y = 0; y < 21; ++y)
                encoder->modules[x][y] = c.lightFirst != 0 ? x * 21 + y >= c.lightFirst
                                                           : c.checkerboard && (x + y) % 2 == 0;
        for (int x = 0; c.row10[x] != 0; ++x)
            encoder->modules[x][10] = c.row10[x] == '1';
        EXPECT_EQ(encoder->countPenalty(), c.penalty);
    }
}

TEST(QrEncoderRules, AutomaticMaskIsTheLowestPenaltyAndTiesGoToTheLowerNumber)
{
    struct MaskCase
    {
        std::string text;
        int level;
        bool tie;  // the lowest score is shared by two masks
    };
    const MaskCase kCases[] = {
        {"tie3", QrEncoder::kLevelM, true},
        {"tie38", QrEncoder::kLevelM, true},
        {"tie48", QrEncoder::kLevelH, true},
        {"https://example.com/download?app=stonewake&channel=102&ref=qr", QrEncoder::kLevelL, false},
        {qrtest::repeated("stonewake 2144 ", 2900), QrEncoder::kLevelL, false},
    };
    auto encoder = std::make_unique<QrEncoder>();
    auto forced = std::make_unique<QrEncoder>();
    for (const MaskCase& c : kCases)
    {
        SCOPED_TRACE(c.text.substr(0, 20));
        int penalties[8];
        for (int mask = 0; mask < 8; ++mask)
        {
            ASSERT_TRUE(encoder->encodeData(c.level, 0, true, mask, c.text.c_str(), 0));
            penalties[mask] = encoder->countPenalty();
        }
        int lowest = 0;
        for (int mask = 1; mask < 8; ++mask)
            if (penalties[mask] < penalties[lowest])
                lowest = mask;
        int sharing = 0;
        for (int p : penalties)
            sharing += p == penalties[lowest];
        EXPECT_EQ(sharing > 1, c.tie);

        ASSERT_TRUE(encoder->encodeData(c.level, 0, true, -1, c.text.c_str(), 0));
        EXPECT_EQ(encoder->maskingNo, lowest);
        ASSERT_TRUE(forced->encodeData(c.level, 0, true, lowest, c.text.c_str(), 0));
        EXPECT_EQ(std::memcmp(encoder->modules, forced->modules, sizeof encoder->modules), 0);
    }
}

}  // namespace
