// The encoder against libqrencode: the same segments, version, level and mask forced, every
// version, level and mask; the codewords (data and Reed-Solomon blocks) read back from its symbol.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QrEncoder.h"
#include "qr_oracles.h"
#include "qr_texts.h"

namespace {

// Short enough for version 1-H, so most of the codewords are padding.
const std::string kShortText = "HI 42";

// Mixed text: digits, alphanumeric runs, lower case and Shift JIS (東京 and 日本 inside 8-bit
// runs, 東京都の日本語です as a Kanji run of its own), so that the segments change mode often.
const std::string kMixedUnit =
    "Order #20240117: 3x WIDGET-42 @ $19.99 / ship to \x93\x8c\x8b\x9e (\x93\xfa\x96\x7b) "
    "ref=ab12cd 00420815 HTTP://EXAMPLE.COM/Q?X=1 "
    "\x93\x8c\x8b\x9e\x93\x73\x82\xcc\x93\xfa\x96\x7b\x8c\xea\x82\xc5\x82\xb7";

std::string moduleDifference(const QrEncoder& encoder, const QRcode& reference)
{
    if (reference.width != encoder.symbolSize)
        return "width " + std::to_string(reference.width);
    int differing = 0;
    std::string first;
    for (int y = 0; y < encoder.symbolSize; ++y)
        for (int x = 0; x < encoder.symbolSize; ++x)
            if (encoder.modules[x][y] != (reference.data[y * reference.width + x] & 1))
            {
                if (differing++ == 0)
                    first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
    return differing == 0 ? "" : std::to_string(differing) + " modules differ," + first;
}

class QrReference : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        if (!qrtest::canForceMask())
            GTEST_SKIP() << "libqrencode exports no QRcode_encodeMask";
    }

    // Our symbol and libqrencode's for `text`, module for module and codeword for codeword.
    void expectSameSymbol(const std::string& text, int level, int version, int mask)
    {
        SCOPED_TRACE("version " + std::to_string(version) + " level " + std::to_string(level) +
                     " mask " + std::to_string(mask) + " length " + std::to_string(text.size()));
        ASSERT_TRUE(encoder->encodeData(level, version, false, mask, text.data(),
                                        static_cast<int>(text.size())));
        ASSERT_EQ(encoder->version, version);
        ASSERT_EQ(encoder->maskingNo, mask);
        auto reference = qrtest::referenceSymbol(
            *encoder, reinterpret_cast<const unsigned char*>(text.data()), mask);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->version, version);
        qrtest::FormatInfo format = qrtest::readFormatInfo(*reference);
        ASSERT_EQ(format.level, level);
        ASSERT_EQ(format.mask, mask);

        EXPECT_EQ(moduleDifference(*encoder, *reference), "");

        std::vector<bool> eccFlags;
        std::vector<unsigned char> codewords = qrtest::readCodewords(*reference, mask, &eccFlags);
        int total = encoder->allCodewordCount;
        ASSERT_GE(static_cast<int>(codewords.size()), total);
        int firstEccBit = 0;
        while (firstEccBit < static_cast<int>(eccFlags.size()) && !eccFlags[firstEccBit])
            ++firstEccBit;
        int dataCount = firstEccBit / 8;
        ASSERT_EQ(firstEccBit % 8, 0);
        for (int i = 0; i < total; ++i)
        {
            if (encoder->allCodewords[i] != codewords[i])
            {
                ADD_FAILURE() << (i < dataCount ? "data" : "error-correction") << " codeword " << i
                              << " of " << total << ": " << int(encoder->allCodewords[i])
                              << " against " << int(codewords[i]);
                break;
            }
        }
    }

    std::unique_ptr<QrEncoder> encoder = std::make_unique<QrEncoder>();
};

TEST_P(QrReference, EveryLevelAndMaskMatchesLibqrencode)
{
    int version = GetParam();
    std::string mixed = qrtest::repeated(kMixedUnit, QrEncoder::kMaxTextLength);
    std::string kanji = qrtest::kanjiText(QrEncoder::kMaxTextLength);
    for (int level = 0; level < 4; ++level)
    {
        std::string fullMixed = qrtest::longestFitting(*encoder, mixed, level, version);
        std::string fullKanji = qrtest::longestFitting(*encoder, kanji, level, version, 2);
        for (int mask = 0; mask < 8; ++mask)
        {
            expectSameSymbol(fullMixed, level, version, mask);
            expectSameSymbol(fullKanji, level, version, mask);
            expectSameSymbol(kShortText, level, version, mask);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllVersions, QrReference, testing::Range(1, 41),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Version" + std::to_string(info.param);
                         });

}  // namespace
