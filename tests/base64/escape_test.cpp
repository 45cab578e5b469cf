// AppHepler's Base64 with and without the escaping for URLs.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "AppHepler.h"

namespace {

using namespace std::string_literals;

// FB FF BF FF encodes to "+/+//w==": all three escaped characters.
const std::string kBytes = "\xFB\xFF\xBF\xFF";

TEST(Base64Escape, EscapesEachCharacterInPlace)
{
    EXPECT_EQ(AppHepler::base_encode(kBytes, false), "+/+//w==");
    EXPECT_EQ(AppHepler::base_encode(kBytes, true), "_b_a_b_a_aw_c_c");
    EXPECT_EQ(AppHepler::base_encode("", true), "");
}

TEST(Base64Escape, UnescapedDecodingMatchesPlainDecoding)
{
    EXPECT_EQ(AppHepler::base_decode("_b_a_b_a_aw_c_c", true), kBytes);
    EXPECT_EQ(AppHepler::base_decode("+/+//w==", false), kBytes);
    // Without the flag the first "_" is outside the alphabet.
    EXPECT_EQ(AppHepler::base_decode("Zm9v_aYmFy", false), "foo");
    EXPECT_EQ(AppHepler::base_decode("_b_a_b_a_aw_c_c", false), "");
}

TEST(Base64Escape, ReplaceAllNeverSearchesWhatItInserted)
{
    std::string text = "aaa";
    AppHepler::replaceAll(text, "a", "aa");
    EXPECT_EQ(text, "aaaaaa");
    AppHepler::replaceAll(text, "", "x");
    EXPECT_EQ(text, "aaaaaa");
}

TEST(Base64Escape, RandomBytesComeBackWithAndWithoutTheFlag)
{
    std::mt19937 random(4648);
    std::uniform_int_distribution<int> byte(0, 255);
    for (size_t size = 0; size < 200; ++size) {
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(byte(random));
        for (bool escape : {false, true}) {
            const std::string text = AppHepler::base_encode(bytes, escape);
            ASSERT_EQ(text.find_first_of(escape ? "+/=" : "_"), std::string::npos) << text;
            ASSERT_EQ(AppHepler::base_decode(text, escape), bytes) << size << (escape ? " escaped" : "");
        }
    }
}

}  // namespace
