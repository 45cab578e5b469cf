#include "Base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xFF;

constexpr std::array<uint8_t, 256> makeDecodeTable()
{
    std::array<uint8_t, 256> table{};
    for (auto& entry : table)
        entry = kInvalid;
    for (uint8_t i = 0; i < 64; ++i)
        table[static_cast<uint8_t>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<uint8_t, 256> kDecode = makeDecodeTable();

// Two output characters per 12 bits of input: one lookup stands for two alphabet lookups.
struct CharPairs {
    char pair[4096][2];
};

constexpr CharPairs makePairTable()
{
    CharPairs table{};
    for (int i = 0; i < 4096; ++i)
    {
        table.pair[i][0] = kAlphabet[i >> 6];
        table.pair[i][1] = kAlphabet[i & 0x3F];
    }
    return table;
}

constexpr CharPairs kPairs = makePairTable();

// A character's 6 bits already at their place in the 24-bit group, one table per position in
// the group of four; any character outside the alphabet sets the top bit, so one test after
// OR-ing a whole group tells whether all four were valid.
constexpr uint32_t kBad = 0x80000000u;

struct PlacedTables {
    uint32_t at[4][256];
};

constexpr PlacedTables makePlacedTables()
{
    PlacedTables tables{};
    for (int c = 0; c < 256; ++c)
    {
        const uint8_t value = kDecode[c];
        for (int position = 0; position < 4; ++position)
            tables.at[position][c] = value == kInvalid ? kBad : uint32_t(value) << (18 - 6 * position);
    }
    return tables;
}

constexpr PlacedTables kPlaced = makePlacedTables();

inline void putPair(char* out, uint32_t twelveBits)
{
    std::memcpy(out, kPairs.pair[twelveBits], 2);
}

inline uint32_t groupOf(const unsigned char* in)
{
    return kPlaced.at[0][in[0]] | kPlaced.at[1][in[1]] | kPlaced.at[2][in[2]] | kPlaced.at[3][in[3]];
}

inline char* putGroup(char* out, uint32_t group)
{
    out[0] = static_cast<char>(group >> 16);
    out[1] = static_cast<char>(group >> 8);
    out[2] = static_cast<char>(group);
    return out + 3;
}

} // namespace

const std::string base64_chars = kAlphabet;

bool is_base64(unsigned char c)
{
    return kDecode[c] != kInvalid;
}

std::string base64_encode(const unsigned char* bytes, unsigned int length)
{
    std::string out;
    out.resize((static_cast<size_t>(length) + 2) / 3 * 4);
    char* o = &out[0];
    size_t i = 0;
    // Twelve bytes to sixteen characters per step.
    for (; i + 12 <= length; i += 12, o += 16)
    {
        for (int k = 0; k < 4; ++k)
        {
            const unsigned char* b = bytes + i + 3 * k;
            const uint32_t group = (uint32_t(b[0]) << 16) | (uint32_t(b[1]) << 8) | b[2];
            putPair(o + 4 * k, group >> 12);
            putPair(o + 4 * k + 2, group & 0xFFF);
        }
    }
    for (; i + 3 <= length; i += 3, o += 4)
    {
        const uint32_t group = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        putPair(o, group >> 12);
        putPair(o + 2, group & 0xFFF);
    }
    const size_t rest = length - i;
    if (rest > 0)
    {
        const uint32_t group = (uint32_t(bytes[i]) << 16) | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
        putPair(o, group >> 12);
        o[2] = rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        o[3] = '=';
    }
    return out;
}

std::string base64_decode(const std::string& text)
{
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    // At most three bytes per four characters; the result is cut to what was decoded.
    std::string out;
    out.resize(size / 4 * 3 + 2);
    char* const begin = &out[0];
    char* o = begin;
    size_t i = 0;
    // Whole groups while all their characters are in the alphabet ('=' is not), two per step.
    for (; i + 8 <= size; i += 8)
    {
        const uint32_t first = groupOf(in + i);
        const uint32_t second = groupOf(in + i + 4);
        if ((first | second) & kBad)
            break;
        o = putGroup(o, first);
        o = putGroup(o, second);
    }
    for (; i + 4 <= size; i += 4)
    {
        const uint32_t group = groupOf(in + i);
        if (group & kBad)
            break;
        o = putGroup(o, group);
    }
    // Fewer than four characters up to the stop: two give one byte, three give two.
    uint32_t group = 0;
    size_t taken = 0;
    for (; taken < 3 && i + taken < size && kDecode[in[i + taken]] != kInvalid; ++taken)
        group |= uint32_t(kDecode[in[i + taken]]) << (18 - 6 * taken);
    if (taken >= 2)
        *o++ = static_cast<char>(group >> 16);
    if (taken == 3)
        *o++ = static_cast<char>(group >> 8);
    out.resize(static_cast<size_t>(o - begin));
    return out;
}
