#ifndef QRNODE_QRENCODER_H
#define QRNODE_QRENCODER_H

// QR Code model 2 encoder (ISO/IEC 18004): versions 1-40, levels L/M/Q/H, numeric, alphanumeric,
// 8-bit and Kanji segments. All working storage lives in the object; encoding never allocates.
// After a successful encodeData the owner reads symbolSize and modules[x][y] (1 dark, 0 light).
class QrEncoder
{
public:
    static constexpr int kMaxSymbolSize = 177;       // version 40: 4 * 40 + 17
    static constexpr int kMaxDataCodewords = 2956;   // version 40, level L
    static constexpr int kMaxDataBits = kMaxDataCodewords * 8;
    static constexpr int kMaxAllCodewords = 3706;    // version 40
    static constexpr int kMaxBlockCodewords = 153;   // largest Reed-Solomon block
    // The longest text any symbol can hold (7,089 digits, version 40-L). Longer texts are refused
    // up front, so the classification step, which may make one segment per byte, always fits.
    static constexpr int kMaxTextLength = 7089;
    static constexpr int kMaxSegments = kMaxTextLength;

    enum Level { kLevelL = 0, kLevelM = 1, kLevelQ = 2, kLevelH = 3 };
    enum Mode { kModeNumeric = 0, kModeAlphanumeric = 1, kModeByte = 2, kModeKanji = 3 };

    // level 0-3 (L, M, Q, H); version 0 (choose) or 1-40; maskingNo -1 (choose) or 0-7.
    // With a non-zero version the symbol has at least that version; a larger one only when
    // autoExtent is set. length <= 0 takes the text up to its first zero byte.
    // Returns false for an empty text, data that fits no allowed version, or arguments out of range.
    //
    // The text is raw bytes. Any two bytes that form a Shift JIS Kanji code (first byte 0x81-0x9F
    // or 0xE0-0xEB, second 0x40 or above) may go into a Kanji segment, whatever the encoding:
    // much UTF-8 text (CJK characters in particular) does. The bytes survive bit for bit, but a
    // reader that turns Kanji segments into Shift JIS characters shows other characters for them.
    bool encodeData(int level, int version, bool autoExtent, int maskingNo, const char* text,
                    int length);

    // Steps of encodeData, public so that their results can be inspected on their own.
    int getEncodeVersion(int requestedVersion, const unsigned char* text, int length);
    bool encodeSourceData(const unsigned char* text, int length, int versionGroup);
    static int getBitLength(int mode, int length, int versionGroup);
    int setBitStream(int bitPosition, unsigned short value, int bitCount);
    static bool isNumeralData(unsigned char c);
    static bool isAlphabetData(unsigned char c);
    static bool isKanjiData(unsigned char c, unsigned char next);
    static unsigned char alphabetToBinary(unsigned char c);
    static unsigned short kanjiToBinary(unsigned short code);
    static void getRSCodeWord(unsigned char* work, int dataCount, int eccCount);
    void formatModule();
    void setFunctionModule();
    void setFinderPattern(int x, int y);
    void setAlignmentPattern(int x, int y);
    void setVersionPattern();
    void setCodeWordPattern();
    void setMaskingPattern(int maskingNo);
    void setFormatInfoPattern(int maskingNo);
    int countPenalty() const;

    // State of the last request (meaningful after a true result of encodeData).
    int level = 0;
    int version = 0;
    int maskingNo = -1;
    int symbolSize = 0;
    // [x][y]: x the column from the left, y the row from the top. While the symbol is built each
    // byte holds flags (see QrEncoderMatrix.cpp); the finished symbol holds 1 (dark) or 0 (light).
    unsigned char modules[kMaxSymbolSize][kMaxSymbolSize];
    int dataBitCount = 0;  // -1 once the stream has overflowed
    unsigned char dataCodewords[kMaxDataCodewords];
    int segmentCount = 0;
    unsigned char segmentModes[kMaxSegments];
    int segmentLengths[kMaxSegments];  // in input bytes; a Kanji character counts two
    int allCodewordCount = 0;
    unsigned char allCodewords[kMaxAllCodewords];
    unsigned char rsWork[kMaxBlockCodewords];

private:
    void absorbNextSegment(int k);
};

#endif
