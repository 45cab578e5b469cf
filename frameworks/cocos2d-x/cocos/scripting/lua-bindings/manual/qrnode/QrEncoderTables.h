#ifndef QRNODE_QRENCODERTABLES_H
#define QRNODE_QRENCODERTABLES_H

// Constant data of QrEncoder, as ISO/IEC 18004 fixes it. Internal to the encoder.

namespace qr_tables {

struct BlockGroup
{
    int blocks;
    int codewords;      // per block, data and error correction together
    int dataCodewords;  // per block
};

// One row per version (row 0 empty): the error-correction characteristics and the alignment
// pattern positions other than 6. Levels are indexed L, M, Q, H.
struct VersionInfo
{
    int version;
    int totalCodewords;
    int dataCodewords[4];
    int alignmentCount;
    int alignment[6];
    BlockGroup group1[4];
    BlockGroup group2[4];  // all zero where the level has one block size
};

extern const VersionInfo kVersions[41];

// Character-count indicator widths: [mode][version group 1-9, 10-26, 27-40].
inline constexpr int kCountWidths[4][3] = {
    {10, 12, 14},  // numeric
    {9, 11, 13},   // alphanumeric
    {8, 16, 16},   // 8-bit byte
    {8, 10, 12},   // Kanji
};

// GF(256) over x^8 + x^4 + x^3 + x^2 + 1. antilog[255] repeats antilog[0]; log[0] is unused.
struct GaloisTables
{
    unsigned char antilog[256];
    unsigned char log[256];
};

constexpr GaloisTables makeGaloisTables()
{
    GaloisTables t{};
    int value = 1;
    for (int i = 0; i < 255; ++i)
    {
        t.antilog[i] = static_cast<unsigned char>(value);
        t.log[value] = static_cast<unsigned char>(i);
        value <<= 1;
        if (value & 0x100)
            value ^= 0x11D;
    }
    t.antilog[255] = t.antilog[0];
    return t;
}

inline constexpr GaloisTables kGalois = makeGaloisTables();

// Generator polynomials (x - a^0)(x - a^1)...(x - a^(n-1)) for n error-correction codewords, as
// the exponents of the coefficients below the leading term, highest power first. Rows exist for
// the counts that ISO/IEC 18004 Annex A lists (7, 10, 13, 15-18, 20, 22, ... 68); others are 0.
inline constexpr int kMaxGeneratorDegree = 68;

struct GeneratorTables
{
    unsigned char exponents[kMaxGeneratorDegree + 1][kMaxGeneratorDegree];
};

constexpr bool isListedGeneratorDegree(int n)
{
    return n == 7 || n == 10 || n == 13 || (n >= 15 && n <= 18) || (n >= 20 && n % 2 == 0);
}

constexpr GeneratorTables makeGeneratorTables()
{
    GeneratorTables t{};
    for (int n = 1; n <= kMaxGeneratorDegree; ++n)
    {
        if (!isListedGeneratorDegree(n))
            continue;
        // coefficients[i] is the coefficient of x^(n - i); coefficients[0] = 1.
        unsigned char coefficients[kMaxGeneratorDegree + 1] = {1};
        for (int root = 0; root < n; ++root)
        {
            // Multiply by (x + a^root): shift one place and add a^root times the old polynomial.
            for (int i = root + 1; i >= 1; --i)
            {
                unsigned char previous = coefficients[i - 1];
                unsigned char product =
                    previous == 0
                        ? 0
                        : kGalois.antilog[(kGalois.log[previous] + root) % 255];
                coefficients[i] = static_cast<unsigned char>(coefficients[i] ^ product);
            }
        }
        for (int i = 0; i < n; ++i)
            t.exponents[n][i] = kGalois.log[coefficients[i + 1]];
    }
    return t;
}

inline constexpr GeneratorTables kGenerators = makeGeneratorTables();

// Finder (7 rows, bit 6 leftmost) and alignment (5 rows, bit 4 leftmost) patterns; set = dark.
inline constexpr unsigned char kFinderRows[7] = {127, 65, 93, 93, 93, 65, 127};
inline constexpr unsigned char kAlignmentRows[5] = {31, 17, 21, 17, 31};

}  // namespace qr_tables

#endif
