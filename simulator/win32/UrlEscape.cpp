#include "UrlEscape.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(SW_UNESCAPE_PORTABLE)
#include <tmmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Base64.h"

namespace {

// The URL escaping, "/" "+" "=" to "_a" "_b" "_c", in one pass each way. The three replacements
// done one after the other give the same: no replacement holds text that a later one finds, and
// none joins its neighbours into a new match.

char escapeCode(char c)
{
    switch (c)
    {
    case '/': return 'a';
    case '+': return 'b';
    case '=': return 'c';
    default: return 0;
    }
}

void appendEscaped(std::string& out, const std::string& text)
{
    for (const char c : text)
    {
        const char code = escapeCode(c);
        if (code)
            out.append({'_', code});
        else
            out += c;
    }
}

// The escaped text of every 12-bit value (two Base64 characters, each one or two characters
// once escaped), padded to four characters, and its real width.
struct EscapedPairs {
    char text[4096][4];
    unsigned char width[4096];
};

const EscapedPairs& escapedPairs()
{
    static const EscapedPairs pairs = [] {
        EscapedPairs table{};
        for (int value = 0; value < 4096; ++value)
        {
            std::string escaped;
            appendEscaped(escaped, {base64_chars[value >> 6], base64_chars[value & 0x3F]});
            std::memcpy(table.text[value], escaped.data(), escaped.size());
            table.width[value] = static_cast<unsigned char>(escaped.size());
        }
        return table;
    }();
    return pairs;
}

// Whole groups of three bytes go straight to escaped text, a slice at a time in a buffer that
// stays in the cache; the last one or two bytes, with the padding, through the plain coder.
}  // namespace

std::string base64EncodeEscaped(const std::string& bytes)
{
    constexpr size_t kSliceChars = 4096;
    constexpr size_t kSliceBytes = kSliceChars / 4 * 3;
    const EscapedPairs& pairs = escapedPairs();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t whole = bytes.size() / 3 * 3;
    std::string out;
    // Random bytes give about one escape in 32 characters.
    const size_t plainSize = (bytes.size() + 2) / 3 * 4;
    out.reserve(plainSize + plainSize / 16);
    char slice[2 * kSliceChars + 2];  // each of the two last pairs copies four characters
    for (size_t at = 0; at < whole;)
    {
        const size_t end = std::min(at + kSliceBytes, whole);
        char* o = slice;
        for (; at < end; at += 3)
        {
            const uint32_t group = (uint32_t(in[at]) << 16) | (uint32_t(in[at + 1]) << 8) | in[at + 2];
            std::memcpy(o, pairs.text[group >> 12], 4);
            o += pairs.width[group >> 12];
            std::memcpy(o, pairs.text[group & 0xFFF], 4);
            o += pairs.width[group & 0xFFF];
        }
        out.append(slice, static_cast<size_t>(o - slice));
    }
    if (whole < bytes.size())
        appendEscaped(out, base64_encode(in + whole, static_cast<unsigned int>(bytes.size() - whole)));
    return out;
}

namespace {

constexpr uint64_t kEachByte = 0x0101010101010101ull;
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;

// Eight characters as one number, the first in the lowest byte (one load and one store on the
// machines this runs on).
inline uint64_t load8(const char* at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return uint64_t(b[0]) | uint64_t(b[1]) << 8 | uint64_t(b[2]) << 16 | uint64_t(b[3]) << 24 |
           uint64_t(b[4]) << 32 | uint64_t(b[5]) << 40 | uint64_t(b[6]) << 48 | uint64_t(b[7]) << 56;
}

inline void store8(char* at, uint64_t word)
{
    auto* b = reinterpret_cast<unsigned char*>(at);
    b[0] = static_cast<unsigned char>(word);
    b[1] = static_cast<unsigned char>(word >> 8);
    b[2] = static_cast<unsigned char>(word >> 16);
    b[3] = static_cast<unsigned char>(word >> 24);
    b[4] = static_cast<unsigned char>(word >> 32);
    b[5] = static_cast<unsigned char>(word >> 40);
    b[6] = static_cast<unsigned char>(word >> 48);
    b[7] = static_cast<unsigned char>(word >> 56);
}

// Bit 7 of every byte of `word` that equals `c`, exactly: no carry reaches the next byte.
inline uint64_t bytesEqual(uint64_t word, unsigned char c)
{
    const uint64_t diff = word ^ (kEachByte * c);
    return ~(((diff & kLow7) + kLow7) | diff | kLow7);
}

// The byte index of the lowest marked byte (bit 8k + 7 set; `marks` not 0).
inline unsigned lowestMarkedByte(uint64_t marks)
{
#if defined(__GNUC__)
    return static_cast<unsigned>(__builtin_ctzll(marks)) / 8;
#else
    // Multiplying by the lowest bit spreads k into the top byte.
    return static_cast<unsigned>((((marks & (~marks + 1)) >> 7) * 0x0001020304050607ull) >> 56);
#endif
}

struct PlainTable {
    unsigned char of[256];
};

constexpr PlainTable makePlainTable()
{
    PlainTable table{};
    table.of[static_cast<unsigned char>('a')] = '/';
    table.of[static_cast<unsigned char>('b')] = '+';
    table.of[static_cast<unsigned char>('c')] = '=';
    return table;
}

// The plain character of each code, 0 for any other byte.
constexpr PlainTable kPlain = makePlainTable();

// How eight characters fold around an escape at byte k (0 to 6) whose code is byte k + 1:
// the bytes below k stay, byte k becomes the plain character, the bytes above k + 1 move down.
// Row 7 stands for "no escape": everything stays.
struct Fold {
    uint64_t keep;      // bytes that stay where they are
    uint64_t plainAt;   // byte k
    uint64_t movedDown; // bytes k + 1 to 6, taken from one byte higher
    unsigned width;     // characters the eight become
};

constexpr uint64_t lowBytes(unsigned count)
{
    return count >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * count)) - 1;
}

constexpr Fold makeFold(unsigned k)
{
    if (k == 7)
        return {~uint64_t(0), 0, 0, 8};
    return {lowBytes(k), lowBytes(k + 1) & ~lowBytes(k), lowBytes(7) & ~lowBytes(k + 1), 7};
}

constexpr Fold kFolds[8] = {makeFold(0), makeFold(1), makeFold(2), makeFold(3),
                            makeFold(4), makeFold(5), makeFold(6), makeFold(7)};

// One escape starting at `read`, if there is one there ("_" and a code); else the "_" stays.
inline void unescapeOne(char* s, size_t size, size_t& read, size_t& write)
{
    const char plain = (s[read] == '_' && read + 1 < size) ? kPlain.of[static_cast<unsigned char>(s[read + 1])] : 0;
    s[write++] = plain ? plain : s[read];
    read += plain ? 2 : 1;
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(SW_UNESCAPE_PORTABLE)
#define SW_UNESCAPE_SSSE3 1

// Which bytes of eight stay when the bytes of the mask go, in order, and how many stay.
struct Compaction {
    uint8_t keep[256][8];
    uint8_t width[256];
};

constexpr Compaction makeCompaction()
{
    Compaction table{};
    for (int mask = 0; mask < 256; ++mask)
    {
        int width = 0;
        for (int byte = 0; byte < 8; ++byte)
            if (!(mask & (1 << byte)))
                table.keep[mask][width++] = static_cast<uint8_t>(byte);
        table.width[mask] = static_cast<uint8_t>(width);
    }
    return table;
}

constexpr Compaction kCompaction = makeCompaction();

// Sixteen characters per step, whatever escapes they hold: every "_" followed by a code becomes
// the plain character, and the codes go, the bytes that stay packed by a shuffle. An escape in
// the last byte has its code in the next step's first byte. Returns where writing stopped; the
// rest, from `read`, is left to the one-at-a-time pass.
__attribute__((target("ssse3"))) size_t unescapeSsse3(char* s, size_t size, size_t& read)
{
    const __m128i underscore = _mm_set1_epi8('_');
    const __m128i codeA = _mm_set1_epi8('a');
    const __m128i codeB = _mm_set1_epi8('b');
    const __m128i codeC = _mm_set1_epi8('c');
    const __m128i slash = _mm_set1_epi8('/');
    const __m128i plus = _mm_set1_epi8('+');
    const __m128i equals = _mm_set1_epi8('=');
    const __m128i high = _mm_set1_epi8(8);
    size_t write = 0;
    unsigned carry = 0;  // the first byte is the code of an escape in the step before
    for (; read + 17 <= size; read += 16)
    {
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + read));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + read + 1));
        const __m128i isA = _mm_cmpeq_epi8(next, codeA);
        const __m128i isB = _mm_cmpeq_epi8(next, codeB);
        const __m128i isC = _mm_cmpeq_epi8(next, codeC);
        const __m128i plain = _mm_or_si128(_mm_or_si128(_mm_and_si128(isA, slash), _mm_and_si128(isB, plus)),
                                           _mm_and_si128(isC, equals));
        const __m128i escape =
            _mm_and_si128(_mm_cmpeq_epi8(text, underscore), _mm_or_si128(_mm_or_si128(isA, isB), isC));
        const __m128i folded = _mm_or_si128(_mm_and_si128(escape, plain), _mm_andnot_si128(escape, text));
        const unsigned escapes = static_cast<unsigned>(_mm_movemask_epi8(escape));
        const unsigned dropped = ((escapes << 1) | carry) & 0xFFFF;
        carry = escapes >> 15;
        const unsigned low = dropped & 0xFF;
        const unsigned highHalf = dropped >> 8;
        const __m128i keep = _mm_unpacklo_epi64(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kCompaction.keep[low])),
            _mm_add_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(kCompaction.keep[highHalf])), high));
        const __m128i packed = _mm_shuffle_epi8(folded, keep);
        // Both halves are written whole; what lies past their width is written over next.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(s + write), packed);
        write += kCompaction.width[low];
        _mm_storel_epi64(reinterpret_cast<__m128i*>(s + write), _mm_unpackhi_epi64(packed, packed));
        write += kCompaction.width[highHalf];
    }
    read += carry;
    return write;
}

bool hasSsse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

// In place (the text only shrinks, so writing never overtakes reading): sixteen characters per
// step where the processor has SSSE3; else, and for the last few, eight characters per step
// without a branch when they hold at most one "_", in bytes 0 to 6 and followed by a code;
// anything else (rare in escaped Base64) goes one character at a time.
}  // namespace

void unescapeForUrl(std::string& text)
{
    char* s = &text[0];
    const size_t size = text.size();
    size_t read = 0;
    size_t write = 0;
#ifdef SW_UNESCAPE_SSSE3
    if (hasSsse3())
        write = unescapeSsse3(s, size, read);
#endif
    while (read + 8 <= size)
    {
        const uint64_t word = load8(s + read);
        const uint64_t marks = bytesEqual(word, '_');
        // With no mark, the stand-in mark on byte 7 picks the "no escape" row.
        const unsigned at = lowestMarkedByte(marks | (uint64_t(1) << 63));
        const uint64_t plain = kPlain.of[(word >> ((8 * at + 8) & 63)) & 0xFF];
        if ((marks & (marks - 1)) | (marks >> 63) | ((marks != 0) & (plain == 0)))
        {
            const size_t end = read + 8;
            while (read < end)
                unescapeOne(s, size, read, write);
            continue;
        }
        const Fold& fold = kFolds[at];
        store8(s + write, (word & fold.keep) | ((plain << ((8 * at) & 63)) & fold.plainAt) |
                              ((word >> 8) & fold.movedDown));
        write += fold.width;
        read += 8;
    }
    while (read < size)
        unescapeOne(s, size, read, write);
    text.resize(write);
}
