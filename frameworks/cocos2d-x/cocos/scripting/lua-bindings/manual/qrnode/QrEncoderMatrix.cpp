// Matrix side of QrEncoder: function patterns, codeword placement, masks, format and version
// information, and the mask choice (the penalty itself is in QrEncoderPenalty.cpp).
//
// While the matrix is built a module byte is a set of flags:
//   0x20 function module (never masked), 0x10 its colour (set = dark),
//   0x02 the unmasked data bit, 0x01 the masked data bit.
// A module is dark when (byte & 0x11) != 0.
#include "QrEncoder.h"

#include <cstring>

#include "QrEncoderTables.h"

namespace {

constexpr unsigned char kFunctionDark = 0x30;
constexpr unsigned char kFunctionLight = 0x20;
constexpr unsigned char kFunctionFlag = 0x20;
constexpr unsigned char kDataBit = 0x02;
constexpr unsigned char kMaskedBit = 0x01;

constexpr unsigned char functionModule(bool dark)
{
    return dark ? kFunctionDark : kFunctionLight;
}

// Every mask condition repeats every 12 modules on both axes.
constexpr bool maskCondition(int mask, int x, int y)
{
    switch (mask)
    {
    case 0: return (x + y) % 2 == 0;
    case 1: return y % 2 == 0;
    case 2: return x % 3 == 0;
    case 3: return (x + y) % 3 == 0;
    case 4: return (y / 2 + x / 3) % 2 == 0;
    case 5: return (x * y) % 2 + (x * y) % 3 == 0;
    case 6: return ((x * y) % 2 + (x * y) % 3) % 2 == 0;
    default: return ((x * y) % 3 + (x + y) % 2) % 2 == 0;
    }
}

struct MaskTable
{
    unsigned char flip[8][12][12];  // [mask][x % 12][y % 12]
};

constexpr MaskTable makeMaskTable()
{
    MaskTable t{};
    for (int m = 0; m < 8; ++m)
        for (int x = 0; x < 12; ++x)
            for (int y = 0; y < 12; ++y)
                t.flip[m][x][y] = maskCondition(m, x, y) ? 1 : 0;
    return t;
}

constexpr MaskTable kMasks = makeMaskTable();

// Format information level codes, indexed L, M, Q, H.
constexpr int kLevelCodes[4] = {1, 0, 3, 2};

int formatBits(int level, int mask)
{
    // The loop clears bits 14 to 10, so the remainder fits below the data bits. Level M (code 0)
    // with mask 5 gives data 5 and remainder 0xDC, joined 0x14DC, and 0x40CE after the last XOR.
    int data = kLevelCodes[level] << 3 | mask;
    int remainder = data << 10;
    for (int bit = 14; bit >= 10; --bit)
    {
        if (remainder & (1 << bit))
            remainder ^= 0x537 << (bit - 10);
    }
    return ((data << 10) | remainder) ^ 0x5412;
}

int versionBits(int version)
{
    // The same division with a 12-bit remainder and no final XOR: version 7 starts as 0x7000,
    // leaves 0xC94 and returns 0x7C94.
    int remainder = version << 12;
    for (int bit = 17; bit >= 12; --bit)
    {
        if (remainder & (1 << bit))
            remainder ^= 0x1F25 << (bit - 12);
    }
    return version << 12 | remainder;
}

}  // namespace

void QrEncoder::setFinderPattern(int x, int y)
{
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            modules[x + col][y + row] = functionModule(qr_tables::kFinderRows[row] & (0x40 >> col));
}

void QrEncoder::setAlignmentPattern(int x, int y)
{
    // x and y are the centre. If it is already a function module, the pattern would run into a
    // finder and is left out. In version 7, (38, 6) lies in the top right finder and is skipped,
    // while (22, 6) is drawn.
    if (modules[x][y] & kFunctionFlag)
        return;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            modules[x - 2 + col][y - 2 + row] =
                functionModule(qr_tables::kAlignmentRows[row] & (0x10 >> col));
}

void QrEncoder::setVersionPattern()
{
    if (version < 7)
        return;
    int bits = versionBits(version);
    for (int i = 0; i < 18; ++i)
    {
        unsigned char module = functionModule((bits >> i) & 1);
        // Each copy is three modules by six beside a finder, lowest bit first, and the second
        // swaps the axes. For version 7, 45 modules a side, a runs from 34 to 36.
        int a = symbolSize - 11 + i % 3;
        int b = i / 3;
        modules[a][b] = module;
        modules[b][a] = module;
    }
}

void QrEncoder::setFunctionModule()
{
    int n = symbolSize;
    setFinderPattern(0, 0);
    setFinderPattern(n - 7, 0);
    setFinderPattern(0, n - 7);

    // Separators.
    for (int i = 0; i <= 7; ++i)
    {
        modules[7][i] = kFunctionLight;
        modules[i][7] = kFunctionLight;
        modules[n - 8][i] = kFunctionLight;
        modules[n - 8 + i][7] = kFunctionLight;
        modules[7][n - 8 + i] = kFunctionLight;
        modules[i][n - 8] = kFunctionLight;
    }

    // Format areas, reserved light until the format information is written.
    for (int i = 0; i <= 8; ++i)
    {
        modules[8][i] = kFunctionLight;
        modules[i][8] = kFunctionLight;
    }
    for (int i = 0; i < 8; ++i)
    {
        modules[8][n - 8 + i] = kFunctionLight;
        modules[n - 8 + i][8] = kFunctionLight;
    }

    setVersionPattern();

    const qr_tables::VersionInfo& row = qr_tables::kVersions[version];
    for (int i = 0; i < row.alignmentCount; ++i)
    {
        int a = row.alignment[i];
        setAlignmentPattern(a, 6);
        setAlignmentPattern(6, a);
        for (int j = 0; j < row.alignmentCount; ++j)
            setAlignmentPattern(a, row.alignment[j]);
    }

    // Timing comes last, because its flags on row and column 6 would make setAlignmentPattern skip
    // the centres there. Where the two cross, the colours agree, since centres are even. This also
    // turns (8, 6) and (6, 8), reserved light above, dark.
    for (int i = 8; i <= n - 9; ++i)
    {
        unsigned char module = functionModule(i % 2 == 0);
        modules[i][6] = module;
        modules[6][i] = module;
    }
}

void QrEncoder::setCodeWordPattern()
{
    int n = symbolSize;
    int totalBits = allCodewordCount * 8;
    int bit = 0;
    bool upward = true;
    for (int x = n - 1; x > 0; x -= 2)
    {
        // Column 6 holds only function modules, so the pairs shift by one: 8-7 is followed by 5-4,
        // and the last is 1-0.
        if (x == 6)
            x = 5;
        for (int i = 0; i < n; ++i)
        {
            int y = upward ? n - 1 - i : i;
            for (int dx = 0; dx < 2; ++dx)
            {
                unsigned char& module = modules[x - dx][y];
                if (module & kFunctionFlag)
                    continue;
                // Bits go out highest first. Modules left after the last codeword stay zero but
                // are still masked: version 2 has 359 data modules for 352 bits, so 7 remain.
                if (bit < totalBits && (allCodewords[bit >> 3] & (0x80 >> (bit & 7))))
                    module = kDataBit;
                ++bit;
            }
        }
        upward = !upward;
    }
}

void QrEncoder::setMaskingPattern(int mask)
{
    int n = symbolSize;
    // The twelve column patterns of this mask, spelled out to the symbol's height.
    unsigned char flips[12][kMaxSymbolSize];
    for (int x12 = 0; x12 < 12; ++x12)
        for (int y = 0; y < n; ++y)
            flips[x12][y] = kMasks.flip[mask][x12][y % 12];

    for (int x = 0; x < n; ++x)
    {
        const unsigned char* flip = flips[x % 12];
        unsigned char* column = modules[x];
        for (int y = 0; y < n; ++y)
        {
            // Function modules keep their byte: their data bits are clear and no flip applies.
            unsigned char module = column[y];
            // 1 for a data module, 0 for a function module. The result comes from bit 1 and
            // replaces only bit 0, so masks can be tried one after another: under a flip 0x02 or
            // 0x03 becomes 0x02 (light), and 0x00 becomes 0x01 (dark).
            unsigned char isData = static_cast<unsigned char>(((module >> 5) & 1) ^ 1);
            unsigned char masked = static_cast<unsigned char>(((module >> 1) ^ (flip[y] & isData)) & 1);
            column[y] = static_cast<unsigned char>((module & ~kMaskedBit) | masked);
        }
    }
}

void QrEncoder::setFormatInfoPattern(int mask)
{
    int n = symbolSize;
    int bits = formatBits(level, mask);
    // Two copies, bit 0 first. One goes down column 8 and then left along row 8, stepping over the
    // timing lines at index 6. The other goes left from the right edge along row 8, then down
    // column 8 to the bottom.
    for (int i = 0; i < 15; ++i)
    {
        unsigned char module = functionModule((bits >> i) & 1);
        if (i <= 5)
            modules[8][i] = module;
        else if (i == 6)
            modules[8][7] = module;
        else if (i == 7)
            modules[8][8] = module;
        else if (i == 8)
            modules[7][8] = module;
        else
            modules[14 - i][8] = module;

        if (i <= 7)
            modules[n - 1 - i][8] = module;
        else
            modules[8][n - 15 + i] = module;
    }
    modules[8][n - 8] = kFunctionDark;
}

void QrEncoder::formatModule()
{
    // setCodeWordPattern writes only the dark bits, so bytes left from an earlier symbol have to
    // be cleared first.
    std::memset(modules, 0, sizeof modules);
    setFunctionModule();
    setCodeWordPattern();

    if (maskingNo == -1)
    {
        int best = 0;
        int bestPenalty = 0;
        for (int mask = 0; mask < 8; ++mask)
        {
            setMaskingPattern(mask);
            setFormatInfoPattern(mask);
            int penalty = countPenalty();
            // Mask 0 sets the first mark, and the strict comparison keeps the lowest mask number
            // on a tie.
            if (mask == 0 || penalty < bestPenalty)
            {
                best = mask;
                bestPenalty = penalty;
            }
        }
        maskingNo = best;
    }

    // After the trials the matrix still carries mask 7, so the chosen mask and its format bits are
    // written again.
    setMaskingPattern(maskingNo);
    setFormatInfoPattern(maskingNo);
    // Folds bit 4 onto bit 0: 0x30 and 0x01 become 1, 0x20 and 0x02 become 0. The flags are gone
    // afterwards, so the steps above cannot be repeated on the finished symbol.
    for (int x = 0; x < symbolSize; ++x)
        for (int y = 0; y < symbolSize; ++y)
            modules[x][y] = static_cast<unsigned char>(((modules[x][y] >> 4) | modules[x][y]) & 1);
}
