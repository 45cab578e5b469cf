// The table-driven coder and the one-pass URL escaping against straightforward readings of the
// same rules, on random input: lengths 0 to a few hundred, truncated text, characters outside
// the alphabet, escaped and unescaped forms.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppHepler.h"
#include "Base64.h"

namespace {

// ---- the rules, one character at a time --------------------------------------------------------

std::string referenceEncode(const std::string& bytes)
{
    std::string out;
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned group = static_cast<unsigned char>(bytes[i]) << 16 |
                               static_cast<unsigned char>(bytes[i + 1]) << 8 | static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out += base64_chars[(group >> shift) & 0x3F];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += base64_chars[group >> 18];
        out += base64_chars[(group >> 12) & 0x3F];
        out += rest == 2 ? base64_chars[(group >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

std::string referenceDecode(const std::string& text)
{
    std::string values;
    for (const char c : text) {
        const size_t value = base64_chars.find(c);
        if (c == '=' || value == std::string::npos) break;
        values += static_cast<char>(value);
    }
    std::string out;
    size_t i = 0;
    for (; i + 4 <= values.size(); i += 4) {
        const unsigned group = values[i] << 18 | values[i + 1] << 12 | values[i + 2] << 6 | values[i + 3];
        out += static_cast<char>(group >> 16);
        out += static_cast<char>(group >> 8);
        out += static_cast<char>(group);
    }
    const size_t rest = values.size() - i;
    unsigned group = 0;
    for (size_t k = 0; k < rest; ++k) group |= values[i + k] << (18 - 6 * k);
    if (rest >= 2) out += static_cast<char>(group >> 16);
    if (rest == 3) out += static_cast<char>(group >> 8);
    return out;
}

// Replace in place, each time moving the rest of the text, never searching what was inserted.
void referenceReplaceAll(std::string& text, const std::string& pattern, const std::string& replacement)
{
    if (pattern.empty()) return;
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
}

std::string referenceBaseEncode(const std::string& bytes, bool escape)
{
    std::string text = referenceEncode(bytes);
    if (escape) {
        referenceReplaceAll(text, "/", "_a");
        referenceReplaceAll(text, "+", "_b");
        referenceReplaceAll(text, "=", "_c");
    }
    return text;
}

std::string referenceBaseDecode(std::string text, bool escape)
{
    if (escape) {
        referenceReplaceAll(text, "_a", "/");
        referenceReplaceAll(text, "_b", "+");
        referenceReplaceAll(text, "_c", "=");
    }
    return referenceDecode(text);
}

// ---- random input ------------------------------------------------------------------------------

class Random {
public:
    explicit Random(unsigned seed) : _engine(seed) {}

    size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(_engine); }

    std::string bytes(size_t size)
    {
        std::string s(size, '\0');
        for (char& c : s) c = static_cast<char>(below(256));
        return s;
    }

    // A character that matters to the decoder or the escaping, or any byte.
    char troublemaker()
    {
        static const std::string kinds = std::string("=_abc+/ \n\r.-\x80\xff", 15) + std::string(1, '\0');
        return below(4) == 0 ? static_cast<char>(below(256)) : kinds[below(kinds.size())];
    }

    // Truncated, with characters inserted, replaced or removed here and there.
    std::string damaged(std::string text)
    {
        if (!text.empty() && below(3) == 0) text.resize(below(text.size() + 1));
        const size_t edits = below(4);
        for (size_t k = 0; k < edits; ++k) {
            const size_t at = below(text.size() + 1);
            switch (below(3)) {
            case 0: text.insert(at, 1, troublemaker()); break;
            case 1: if (at < text.size()) text[at] = troublemaker(); break;
            default: if (at < text.size()) text.erase(at, 1); break;
            }
        }
        return text;
    }

private:
    std::mt19937 _engine;
};

TEST(Base64Equivalence, EncodingMatchesTheRules)
{
    Random random(1);
    std::vector<size_t> sizes;
    for (size_t size = 0; size <= 400; ++size) sizes.push_back(size);
    // Past the few thousand bytes that the escaped form encodes at a time.
    for (size_t size : {3071, 3072, 3073, 3074, 6143, 6144, 6145, 20000}) sizes.push_back(size);
    for (const size_t size : sizes) {
        for (int round = 0; round < 4; ++round) {
            const std::string bytes = random.bytes(size);
            ASSERT_EQ(base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned>(size)),
                      referenceEncode(bytes))
                << size;
            for (const bool escape : {false, true})
                ASSERT_EQ(AppHepler::base_encode(bytes, escape), referenceBaseEncode(bytes, escape)) << size;
        }
    }
}

TEST(Base64Equivalence, DecodingMatchesTheRulesOnDamagedText)
{
    Random random(2);
    for (int round = 0; round < 20000; ++round) {
        const bool escapedForm = random.below(2) == 0;
        const size_t size = random.below(50) == 0 ? 3000 + random.below(4000) : random.below(300);
        const std::string clean = referenceBaseEncode(random.bytes(size), escapedForm);
        const std::string text = random.below(5) == 0 ? clean : random.damaged(clean);
        ASSERT_EQ(base64_decode(text), referenceDecode(text)) << testing::PrintToString(text);
        for (const bool escape : {false, true})
            ASSERT_EQ(AppHepler::base_decode(text, escape), referenceBaseDecode(text, escape))
                << testing::PrintToString(text) << (escape ? " escaped" : "");
    }
}

// Escape marks packed close together, at every offset, the ends included.
TEST(Base64Equivalence, DenseEscapesMatchTheRules)
{
    Random random(3);
    const std::string parts[] = {"_a", "_b", "_c", "_", "__", "A", "_d", "a", "Zm9v"};
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const size_t count = random.below(24);
        for (size_t k = 0; k < count; ++k) text += parts[random.below(std::size(parts))];
        ASSERT_EQ(AppHepler::base_decode(text, true), referenceBaseDecode(text, true)) << text;
    }
}

// One or two escapes (or a "_" without a code) at every place in texts of up to 40 characters,
// so across the steps of sixteen that the escaping is undone in and at the ends.
TEST(Base64Equivalence, EscapesAtEveryPlaceMatchTheRules)
{
    for (size_t size = 1; size <= 40; ++size) {
        const std::string plain(size, 'Q');
        for (size_t first = 0; first < size; ++first) {
            for (const char code : std::string("abc_d")) {
                std::string one = plain;
                one[first] = '_';
                if (first + 1 < size) one[first + 1] = code;
                ASSERT_EQ(AppHepler::base_decode(one, true), referenceBaseDecode(one, true)) << one;
                for (size_t second = first + 2; second + 1 < size; ++second) {
                    std::string two = one;
                    two.replace(second, 2, "_b");
                    ASSERT_EQ(AppHepler::base_decode(two, true), referenceBaseDecode(two, true)) << two;
                }
            }
        }
    }
}

TEST(Base64Equivalence, ReplaceAllMatchesReplacingInPlace)
{
    Random random(4);
    const std::string alphabet = "ab_";
    for (int round = 0; round < 5000; ++round) {
        auto word = [&](size_t most) {
            std::string s(random.below(most + 1), 'a');
            for (char& c : s) c = alphabet[random.below(alphabet.size())];
            return s;
        };
        const std::string original = word(40), pattern = word(3), replacement = word(4);
        std::string ours = original, reference = original;
        AppHepler::replaceAll(ours, pattern, replacement);
        referenceReplaceAll(reference, pattern, replacement);
        ASSERT_EQ(ours, reference) << original << " / " << pattern << " / " << replacement;
    }
}

}  // namespace
