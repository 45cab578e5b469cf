// Base64: RFC 4648 vectors, the decoding rules (where decoding stops, short tails, zero bytes),
// and OpenSSL as the oracle for random bytes.
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Base64.h"
#include "openssl_base64.h"

namespace {

std::string encode(const std::string& bytes)
{
    return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
}

std::string randomBytes(std::mt19937& random, size_t size)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

struct Vector {
    const char* bytes;
    const char* text;
};

// RFC 4648, section 10.
const Vector kRfcVectors[] = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64, RfcVectorsBothWays)
{
    for (const Vector& v : kRfcVectors) {
        EXPECT_EQ(encode(v.bytes), v.text) << v.bytes;
        EXPECT_EQ(base64_decode(v.text), v.bytes) << v.text;
    }
}

struct Decoding {
    const char* name;
    std::string text;
    std::string bytes;
};

void PrintTo(const Decoding& decoding, std::ostream* os)
{
    *os << decoding.name;
}

class Base64Decoding : public testing::TestWithParam<Decoding> {};

TEST_P(Base64Decoding, Decodes)
{
    EXPECT_EQ(base64_decode(GetParam().text), GetParam().bytes);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Rules, Base64Decoding, testing::Values(
    Decoding{"StopsAtFirstPad", "Zg==Zm9v", "f"},
    Decoding{"StopsAtPadAfterFullGroup", "Zm9v=Zm9v", "foo"},
    Decoding{"StopsAtLineBreak", "Zm9v\nYmFy", "foo"},
    Decoding{"StopsAtBlank", "Zm 9v", "f"},
    Decoding{"StopsAtUnderscore", "Zm9v_aYmFy", "foo"},
    Decoding{"StopsAtByteAbove127", "Zm9v\xC3\xA9YmFy", "foo"},
    Decoding{"StopsAtZeroByte", "Zm9v\0YmFy"s, "foo"},
    Decoding{"ForeignFirstGivesNothing", " Zm9v", ""},
    Decoding{"PadFirstGivesNothing", "=Zm9v", ""},
    Decoding{"LoneTailCharacterGivesNothing", "Zm9vY", "foo"},
    Decoding{"TailOfTwoGivesOneByte", "Zm9vYm", "foob"},
    Decoding{"TailOfThreeGivesTwoBytes", "Zm9vYmE", "fooba"},
    Decoding{"ZeroBytesKept", "AAAA", "\0\0\0"s},
    Decoding{"ZeroBytesKeptInTails", "AAE", "\0\1"s},
    Decoding{"HighBitsOfEveryPosition", "////", "\xFF\xFF\xFF"},
    Decoding{"PlusAndSlash", "+/+/", "\xFB\xFF\xBF"}),
    [](const testing::TestParamInfo<Decoding>& info) { return std::string(info.param.name); });

TEST(Base64, AlphabetIsExactlyTheAsciiRanges)
{
    EXPECT_EQ(base64_chars, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    for (int c = 0; c < 256; ++c) {
        const bool expected = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              c == '+' || c == '/';
        EXPECT_EQ(is_base64(static_cast<unsigned char>(c)), expected) << c;
    }
}

TEST(Base64, RandomBytesMatchOpenSslAndComeBack)
{
    std::mt19937 random(20270101);
    for (size_t size = 0; size < 300; ++size) {
        const std::string bytes = randomBytes(random, size);
        const std::string text = encode(bytes);
        ASSERT_EQ(text, swtest::opensslBase64(bytes)) << size;
        ASSERT_EQ(base64_decode(text), bytes) << size;
    }
}

}  // namespace
