// The penalty by which QrEncoder chooses its mask. Each column of the symbol is packed into
// bits (bit y = row y, 1 = dark), so that every rule is a handful of word operations per line:
// shifts within a column score the columns, and the same bit of neighbouring columns scores
// the rows. Modules outside the symbol count as light, as the finder rule wants.
#include "QrEncoder.h"

#include <cstdint>

namespace {

// One column of W 64-bit words.
template <int W>
struct Line
{
    std::uint64_t w[W];
};

template <int W>
inline Line<W> operator&(const Line<W>& a, const Line<W>& b)
{
    Line<W> r;
    for (int i = 0; i < W; ++i)
        r.w[i] = a.w[i] & b.w[i];
    return r;
}

template <int W>
inline Line<W> operator|(const Line<W>& a, const Line<W>& b)
{
    Line<W> r;
    for (int i = 0; i < W; ++i)
        r.w[i] = a.w[i] | b.w[i];
    return r;
}

template <int W>
inline Line<W> operator^(const Line<W>& a, const Line<W>& b)
{
    Line<W> r;
    for (int i = 0; i < W; ++i)
        r.w[i] = a.w[i] ^ b.w[i];
    return r;
}

template <int W>
inline Line<W> operator~(const Line<W>& a)
{
    Line<W> r;
    for (int i = 0; i < W; ++i)
        r.w[i] = ~a.w[i];
    return r;
}

// Bit i becomes bit i + k of `a` (the module k further down); zeros come in from beyond the end.
template <int W>
inline Line<W> after(const Line<W>& a, int k)
{
    Line<W> r;
    for (int i = 0; i < W; ++i)
        r.w[i] = (a.w[i] >> k) | (i + 1 < W ? a.w[i + 1] << (64 - k) : 0);
    return r;
}

// Bit i becomes bit i - k of `a` (the module k further up); zeros come in before the start.
template <int W>
inline Line<W> before(const Line<W>& a, int k)
{
    Line<W> r;
    for (int i = 0; i < W; ++i)
        r.w[i] = (a.w[i] << k) | (i > 0 ? a.w[i - 1] >> (64 - k) : 0);
    return r;
}

inline int bitCount(std::uint64_t v)
{
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((v * 0x0101010101010101ull) >> 56);
}

template <int W>
inline int count(const Line<W>& a)
{
    int total = 0;
    for (int i = 0; i < W; ++i)
        total += bitCount(a.w[i]);
    return total;
}

// Bits 0 to count - 1.
template <int W>
Line<W> firstBits(int count)
{
    Line<W> line;
    for (int i = 0; i < W; ++i)
    {
        int inWord = count - 64 * i;
        line.w[i] = inWord >= 64  ? ~std::uint64_t(0)
                    : inWord <= 0 ? 0
                                  : (std::uint64_t(1) << inWord) - 1;
    }
    return line;
}

// Dark bits of one column: a module is dark when (byte & 0x11) != 0.
template <int W>
Line<W> packColumn(const unsigned char* column, int n)
{
    Line<W> line{};
    int y = 0;
    for (; y + 8 <= n; y += 8)
    {
        std::uint64_t bytes = 0;
        for (int k = 0; k < 8; ++k)
            bytes |= std::uint64_t(column[y + k]) << (8 * k);
        std::uint64_t low = (bytes | (bytes >> 4)) & 0x0101010101010101ull;
        std::uint64_t bits = (low * 0x0102040810204080ull) >> 56;  // byte k's bit to bit k
        line.w[y >> 6] |= bits << (y & 63);
    }
    for (; y < n; ++y)
        line.w[y >> 6] |= std::uint64_t((column[y] | (column[y] >> 4)) & 1) << (y & 63);
    return line;
}

// Where a 1:1:3:1:1 pattern starts, from the lines at[-4] to at[10] around it (outside the
// symbol: zero, i.e. light): light next to it on both sides, and on at least one side light for
// three modules more.
template <int W>
inline Line<W> finderLike(const Line<W>* at)
{
    Line<W> pattern = at[0] & ~at[1] & at[2] & at[3] & at[4] & ~at[5] & at[6];
    Line<W> sides = ~at[-1] & ~at[7];
    Line<W> lightBefore = ~(at[-2] | at[-3] | at[-4]);
    Line<W> lightAfter = ~(at[8] | at[9] | at[10]);
    return pattern & sides & (lightBefore | lightAfter);
}

template <int W>
int penaltyOf(const unsigned char (*modules)[QrEncoder::kMaxSymbolSize], int n)
{
    // Columns with four empty ones before and ten after, for the finder rule along the rows.
    constexpr int kPad = 4;
    Line<W> columns[QrEncoder::kMaxSymbolSize + kPad + 10];
    const Line<W> empty{};
    for (int x = -kPad; x < 0; ++x)
        columns[kPad + x] = empty;
    for (int x = n; x < n + 10; ++x)
        columns[kPad + x] = empty;
    Line<W>* column = columns + kPad;
    int dark = 0;
    for (int x = 0; x < n; ++x)
    {
        column[x] = packColumn<W>(modules[x], n);
        dark += count(column[x]);
    }

    const Line<W> rows = firstBits<W>(n);
    const Line<W> runStarts = firstBits<W>(n - 4);     // a run of five starting there fits
    const Line<W> finderStarts = firstBits<W>(n - 6);  // a 1:1:3:1:1 starting there fits
    const Line<W> blockStarts = firstBits<W>(n - 1);
    int penalty = 0;

    // Along each column.
    for (int x = 0; x < n; ++x)
    {
        const Line<W>& c = column[x];
        Line<W> same = ~(c ^ after(c, 1));
        Line<W> five = same & after(same, 1) & after(same, 2) & after(same, 3) & runStarts;
        // A run of k >= 5 holds k - 4 windows of five and scores k - 2.
        penalty += count(five) + 2 * count(five & ~before(five, 1));

        Line<W> around[15];  // around[4 + k]: the column moved by k, k = -4..10
        for (int k = 1; k <= 4; ++k)
            around[4 - k] = before(c, k);
        around[4] = c;
        for (int k = 1; k <= 10; ++k)
            around[4 + k] = after(c, k);
        penalty += 40 * count(finderLike(around + 4) & finderStarts);
    }

    // Along each row: bit y of neighbouring columns.
    Line<W> previousFive{};
    for (int x = 4; x < n; ++x)
    {
        Line<W> five = ~(column[x] ^ column[x - 1]) & ~(column[x - 1] ^ column[x - 2]) &
                       ~(column[x - 2] ^ column[x - 3]) & ~(column[x - 3] ^ column[x - 4]) & rows;
        penalty += count(five) + 2 * count(five & ~previousFive);
        previousFive = five;
    }
    for (int x = 0; x + 6 < n; ++x)
        penalty += 40 * count(finderLike(column + x) & rows);

    // One-colour 2 x 2 squares.
    for (int x = 0; x + 1 < n; ++x)
    {
        Line<W> across = ~(column[x] ^ column[x + 1]);
        Line<W> down = ~(column[x] ^ after(column[x], 1));
        penalty += 3 * count(across & after(across, 1) & down & blockStarts);
    }

    int light = n * n - dark;
    int percent = 100 * light / (n * n);
    int deviation = percent > 50 ? percent - 50 : 50 - percent;
    return penalty + deviation / 5 * 10;
}

}  // namespace

int QrEncoder::countPenalty() const
{
    // As few words per column as the symbol needs.
    if (symbolSize <= 64)
        return penaltyOf<1>(modules, symbolSize);
    if (symbolSize <= 128)
        return penaltyOf<2>(modules, symbolSize);
    return penaltyOf<3>(modules, symbolSize);
}
