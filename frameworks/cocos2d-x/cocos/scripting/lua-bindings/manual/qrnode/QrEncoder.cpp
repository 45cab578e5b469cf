// Input side of QrEncoder: segmentation, the bit stream, version choice, padding, blocks and
// Reed-Solomon codes. The matrix side is in QrEncoderMatrix.cpp.
#include "QrEncoder.h"

#include <cstring>

#include "QrEncoderTables.h"

namespace {

constexpr unsigned char kPadCodewords[2] = {0xEC, 0x11};

int versionGroupOf(int version)
{
    return version >= 27 ? 3 : version >= 10 ? 2 : 1;
}

int firstVersionOfGroup(int group)
{
    return group == 3 ? 27 : group == 2 ? 10 : 1;
}

int lastVersionOfGroup(int group)
{
    return group == 3 ? 40 : group == 2 ? 26 : 9;
}

int countWidth(int mode, int versionGroup)
{
    return qr_tables::kCountWidths[mode][versionGroup - 1];
}

}  // namespace

bool QrEncoder::isNumeralData(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool QrEncoder::isAlphabetData(unsigned char c)
{
    if (isNumeralData(c) || (c >= 'A' && c <= 'Z'))
        return true;
    return c == ' ' || c == '$' || c == '%' || c == '*' || c == '+' || c == '-' || c == '.' ||
           c == '/' || c == ':';
}

bool QrEncoder::isKanjiData(unsigned char c, unsigned char next)
{
    // Shift JIS double-byte codes 0x8140-0x9FFC and 0xE040-0xEBBF, tested on the raw bytes.
    if (next < 0x40)
        return false;
    if (c >= 0x81 && c <= 0x9F)
        return c != 0x9F || next <= 0xFC;
    if (c >= 0xE0 && c <= 0xEB)
        return c != 0xEB || next <= 0xBF;
    return false;
}

unsigned char QrEncoder::alphabetToBinary(unsigned char c)
{
    if (isNumeralData(c))
        return static_cast<unsigned char>(c - '0');
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c - 'A' + 10);
    switch (c)
    {
    case ' ': return 36;
    case '$': return 37;
    case '%': return 38;
    case '*': return 39;
    case '+': return 40;
    case '-': return 41;
    case '.': return 42;
    case '/': return 43;
    default: return 44;  // ':'
    }
}

unsigned short QrEncoder::kanjiToBinary(unsigned short code)
{
    unsigned int offset = code >= 0xE040 ? code - 0xC140u : code - 0x8140u;
    return static_cast<unsigned short>((offset >> 8) * 0xC0 + (offset & 0xFF));
}

int QrEncoder::getBitLength(int mode, int length, int versionGroup)
{
    int header = 4 + countWidth(mode, versionGroup);
    switch (mode)
    {
    case kModeNumeric:
        return header + 10 * (length / 3) + (length % 3 == 1 ? 4 : length % 3 == 2 ? 7 : 0);
    case kModeAlphanumeric:
        return header + 11 * (length / 2) + 6 * (length % 2);
    case kModeByte:
        return header + 8 * length;
    default:
        return header + 13 * (length / 2);
    }
}

int QrEncoder::setBitStream(int bitPosition, unsigned short value, int bitCount)
{
    if (bitPosition == -1 || bitPosition + bitCount > kMaxDataBits)
        return -1;
    for (int i = bitCount - 1; i >= 0; --i, ++bitPosition)
    {
        if (value & (1u << i))
            dataCodewords[bitPosition >> 3] |= static_cast<unsigned char>(0x80 >> (bitPosition & 7));
    }
    return bitPosition;
}

void QrEncoder::absorbNextSegment(int k)
{
    segmentLengths[k] += segmentLengths[k + 1];
    int moved = segmentCount - (k + 2);
    if (moved > 0)
    {
        std::memmove(&segmentModes[k + 1], &segmentModes[k + 2], moved * sizeof segmentModes[0]);
        std::memmove(&segmentLengths[k + 1], &segmentLengths[k + 2], moved * sizeof segmentLengths[0]);
    }
    --segmentCount;
}

bool QrEncoder::encodeSourceData(const unsigned char* text, int length, int versionGroup)
{
    dataBitCount = 0;
    segmentCount = 0;
    if (length <= 0 || length > kMaxTextLength)
    {
        dataBitCount = -1;
        return false;
    }

    // One segment per run of one mode; a Kanji pair is taken whole.
    for (int i = 0; i < length;)
    {
        int mode;
        int consumed = 1;
        if (i + 1 < length && isKanjiData(text[i], text[i + 1]))
        {
            mode = kModeKanji;
            consumed = 2;
        }
        else if (isNumeralData(text[i]))
            mode = kModeNumeric;
        else if (isAlphabetData(text[i]))
            mode = kModeAlphanumeric;
        else
            mode = kModeByte;

        if (segmentCount > 0 && segmentModes[segmentCount - 1] == mode)
            segmentLengths[segmentCount - 1] += consumed;
        else
        {
            segmentModes[segmentCount] = static_cast<unsigned char>(mode);
            segmentLengths[segmentCount] = consumed;
            ++segmentCount;
        }
        i += consumed;
    }

    auto bits = [versionGroup](int mode, int len) { return getBitLength(mode, len, versionGroup); };

    // Numeric next to alphanumeric: one alphanumeric segment, or into a neighbouring 8-bit one,
    // when that is shorter.
    for (int k = 0; k < segmentCount - 1;)
    {
        int m0 = segmentModes[k];
        int m1 = segmentModes[k + 1];
        bool mixedPair = (m0 == kModeNumeric && m1 == kModeAlphanumeric) ||
                         (m0 == kModeAlphanumeric && m1 == kModeNumeric);
        if (!mixedPair)
        {
            ++k;
            continue;
        }
        int len0 = segmentLengths[k];
        int len1 = segmentLengths[k + 1];
        int src = bits(m0, len0) + bits(m1, len1);
        int dst = bits(kModeAlphanumeric, len0 + len1);
        if (src <= dst)
        {
            ++k;
            continue;
        }

        int front = 0;
        if (k >= 1 && segmentModes[k - 1] == kModeByte)
        {
            int lenPrev = segmentLengths[k - 1];
            front = bits(kModeByte, lenPrev + len0) + bits(m1, len1);
            if (front > dst + bits(kModeByte, lenPrev))
                front = 0;
        }
        int behind = 0;
        if (k + 2 < segmentCount && segmentModes[k + 2] == kModeByte)
        {
            int lenNext = segmentLengths[k + 2];
            behind = bits(m0, len0) + bits(kModeByte, len1 + lenNext);
            if (behind > dst + bits(kModeByte, lenNext))
                behind = 0;
        }

        bool joinFront = front != 0 && (behind == 0 || front < behind);
        bool joinBehind = behind != 0 && !joinFront;
        if (joinFront)
            absorbNextSegment(k - 1);
        else if (joinBehind)
        {
            segmentModes[k + 1] = kModeByte;
            absorbNextSegment(k + 1);
        }
        else
        {
            if (k + 2 < segmentCount && segmentModes[k + 2] == kModeAlphanumeric)
                absorbNextSegment(k + 1);
            segmentModes[k] = kModeAlphanumeric;
            absorbNextSegment(k);
            if (k >= 1 && segmentModes[k - 1] == kModeAlphanumeric)
                absorbNextSegment(k - 1);
        }
    }

    // Any two neighbours into one 8-bit segment when that is shorter, counting the headers saved
    // by merging with 8-bit segments on either side.
    int byteHeader = 4 + countWidth(kModeByte, versionGroup);
    for (int k = 0; k < segmentCount - 1;)
    {
        bool byteBefore = k >= 1 && segmentModes[k - 1] == kModeByte;
        bool byteAfter = k + 2 < segmentCount && segmentModes[k + 2] == kModeByte;
        int src = bits(segmentModes[k], segmentLengths[k]) +
                  bits(segmentModes[k + 1], segmentLengths[k + 1]);
        int dst = bits(kModeByte, segmentLengths[k] + segmentLengths[k + 1]);
        if (byteBefore)
            dst -= byteHeader;
        if (byteAfter)
            dst -= byteHeader;
        if (src <= dst)
        {
            ++k;
            continue;
        }
        if (byteBefore)
        {
            absorbNextSegment(k - 1);
            --k;
        }
        if (k + 2 < segmentCount && segmentModes[k + 2] == kModeByte)
            absorbNextSegment(k + 1);
        segmentModes[k] = kModeByte;
        absorbNextSegment(k);
        if (k > 0)
            --k;
    }

    // The bit stream.
    std::memset(dataCodewords, 0, sizeof dataCodewords);
    static constexpr unsigned short kModeIndicators[4] = {0x1, 0x2, 0x4, 0x8};
    int position = 0;
    const unsigned char* p = text;
    for (int s = 0; s < segmentCount && position != -1; ++s)
    {
        int mode = segmentModes[s];
        int len = segmentLengths[s];
        int count = mode == kModeKanji ? len / 2 : len;
        position = setBitStream(position, kModeIndicators[mode], 4);
        position = setBitStream(position, static_cast<unsigned short>(count),
                                countWidth(mode, versionGroup));
        switch (mode)
        {
        case kModeNumeric:
            for (int i = 0; i < len && position != -1; i += 3)
            {
                int digits = len - i < 3 ? len - i : 3;
                unsigned short value = 0;
                for (int d = 0; d < digits; ++d)
                    value = static_cast<unsigned short>(value * 10 + (p[i + d] - '0'));
                position = setBitStream(position, value, digits == 3 ? 10 : digits == 2 ? 7 : 4);
            }
            break;
        case kModeAlphanumeric:
            for (int i = 0; i < len && position != -1; i += 2)
            {
                if (i + 1 < len)
                {
                    unsigned short value = static_cast<unsigned short>(
                        alphabetToBinary(p[i]) * 45 + alphabetToBinary(p[i + 1]));
                    position = setBitStream(position, value, 11);
                }
                else
                    position = setBitStream(position, alphabetToBinary(p[i]), 6);
            }
            break;
        case kModeByte:
            for (int i = 0; i < len && position != -1; ++i)
                position = setBitStream(position, p[i], 8);
            break;
        default:
            for (int i = 0; i + 1 < len && position != -1; i += 2)
            {
                unsigned short code = static_cast<unsigned short>(p[i] << 8 | p[i + 1]);
                position = setBitStream(position, kanjiToBinary(code), 13);
            }
            break;
        }
        p += len;
    }
    dataBitCount = position;
    return position != -1;
}

int QrEncoder::getEncodeVersion(int requestedVersion, const unsigned char* text, int length)
{
    // Starting in the requested version's group keeps the stream's count widths valid for the
    // version finally used.
    for (int group = versionGroupOf(requestedVersion); group <= 3; ++group)
    {
        if (!encodeSourceData(text, length, group))
            continue;
        int needed = (dataBitCount + 7) / 8;
        for (int v = firstVersionOfGroup(group); v <= lastVersionOfGroup(group); ++v)
        {
            if (qr_tables::kVersions[v].dataCodewords[level] >= needed)
                return v;
        }
    }
    return 0;
}

void QrEncoder::getRSCodeWord(unsigned char* work, int dataCount, int eccCount)
{
    const unsigned char* generator = qr_tables::kGenerators.exponents[eccCount];
    const auto& gf = qr_tables::kGalois;
    int areaLength = dataCount + eccCount;
    for (int step = 0; step < dataCount; ++step)
    {
        if (work[0] != 0)
        {
            int e = gf.log[work[0]];
            for (int j = 0; j < eccCount; ++j)
                work[j] = static_cast<unsigned char>(work[j + 1] ^ gf.antilog[(generator[j] + e) % 255]);
            std::memmove(&work[eccCount], &work[eccCount + 1], areaLength - eccCount - 1);
        }
        else
            std::memmove(&work[0], &work[1], areaLength - 1);
        work[areaLength - 1] = 0;
    }
}

bool QrEncoder::encodeData(int requestedLevel, int requestedVersion, bool autoExtent,
                           int requestedMask, const char* text, int length)
{
    level = requestedLevel;
    maskingNo = requestedMask;
    if (requestedLevel < kLevelL || requestedLevel > kLevelH || requestedVersion < 0 ||
        requestedVersion > 40 || requestedMask < -1 || requestedMask > 7 || text == nullptr)
        return false;

    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    if (length <= 0)
    {
        // Up to the first zero byte; one past the limit is enough to refuse the text.
        length = 0;
        while (length <= kMaxTextLength && text[length] != 0)
            ++length;
    }
    if (length == 0 || length > kMaxTextLength)
        return false;

    int needed = getEncodeVersion(requestedVersion, bytes, length);
    if (needed == 0)
        return false;
    if (requestedVersion == 0 || needed > requestedVersion)
    {
        if (requestedVersion != 0 && !autoExtent)
            return false;
        version = needed;
    }
    else
        version = requestedVersion;

    const qr_tables::VersionInfo& row = qr_tables::kVersions[version];
    int dataCount = row.dataCodewords[level];

    // The terminator's zero bits are already clear; the pad codewords start after them, so a
    // stream that ends on a byte boundary keeps its terminator.
    int terminator = 8 * dataCount - dataBitCount;
    if (terminator > 4)
        terminator = 4;
    int streamEnd = dataBitCount + (terminator > 0 ? terminator : 0);
    for (int i = (streamEnd + 7) / 8, pad = 0; i < dataCount; ++i, pad ^= 1)
        dataCodewords[i] = kPadCodewords[pad];

    // Blocks in order, first group first; interleave data, then error correction.
    allCodewordCount = row.totalCodewords;
    std::memset(allCodewords, 0, allCodewordCount);
    const qr_tables::BlockGroup& g1 = row.group1[level];
    const qr_tables::BlockGroup& g2 = row.group2[level];
    int blockCount = g1.blocks + g2.blocks;
    int eccCount = g1.codewords - g1.dataCodewords;
    int source = 0;
    for (int k = 0; k < blockCount; ++k)
    {
        bool second = k >= g1.blocks;
        int blockData = second ? g2.dataCodewords : g1.dataCodewords;
        for (int j = 0; j < blockData; ++j)
        {
            int target = j < g1.dataCodewords ? j * blockCount + k
                                              : g1.dataCodewords * blockCount + (k - g1.blocks);
            allCodewords[target] = dataCodewords[source + j];
        }

        std::memset(rsWork, 0, sizeof rsWork);
        std::memcpy(rsWork, &dataCodewords[source], blockData);
        getRSCodeWord(rsWork, blockData, eccCount);
        for (int j = 0; j < eccCount; ++j)
            allCodewords[dataCount + j * blockCount + k] = rsWork[j];
        source += blockData;
    }

    symbolSize = 4 * version + 17;
    formatModule();
    return true;
}
