#include "Base64.h"

#include <array>
#include <cstdint>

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
    unsigned int i = 0;
    for (; i + 3 <= length; i += 3)
    {
        const uint32_t group = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        *o++ = kAlphabet[group >> 18];
        *o++ = kAlphabet[(group >> 12) & 0x3F];
        *o++ = kAlphabet[(group >> 6) & 0x3F];
        *o++ = kAlphabet[group & 0x3F];
    }
    const unsigned int rest = length - i;
    if (rest > 0)
    {
        const uint32_t group = (uint32_t(bytes[i]) << 16) | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
        *o++ = kAlphabet[group >> 18];
        *o++ = kAlphabet[(group >> 12) & 0x3F];
        *o++ = rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        *o++ = '=';
    }
    return out;
}

std::string base64_decode(const std::string& text)
{
    // '=' is outside the decode table, so one scan finds where decoding stops.
    size_t taken = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    while (taken < text.size() && kDecode[in[taken]] != kInvalid)
        ++taken;

    std::string out;
    out.resize(taken / 4 * 3 + (taken % 4 == 0 ? 0 : taken % 4 - 1));
    char* o = &out[0];
    size_t i = 0;
    for (; i + 4 <= taken; i += 4)
    {
        const uint32_t group = (uint32_t(kDecode[in[i]]) << 18) | (uint32_t(kDecode[in[i + 1]]) << 12) |
                               (uint32_t(kDecode[in[i + 2]]) << 6) | kDecode[in[i + 3]];
        *o++ = static_cast<char>(group >> 16);
        *o++ = static_cast<char>((group >> 8) & 0xFF);
        *o++ = static_cast<char>(group & 0xFF);
    }
    const size_t rest = taken - i;
    if (rest >= 2)
    {
        uint32_t group = (uint32_t(kDecode[in[i]]) << 18) | (uint32_t(kDecode[in[i + 1]]) << 12);
        if (rest == 3)
            group |= uint32_t(kDecode[in[i + 2]]) << 6;
        *o++ = static_cast<char>(group >> 16);
        if (rest == 3)
            *o++ = static_cast<char>((group >> 8) & 0xFF);
    }
    return out;
}
