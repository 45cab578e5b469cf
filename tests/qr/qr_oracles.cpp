/*
 * Checks the encoder's symbols against independent readers and writers. One path rebuilds a symbol
 * with libqrencode from the encoder's own version, level and segments under a forced mask, then
 * takes its format bits and codewords apart for comparison. The other renders the encoder's
 * modules to a PNG and has zbarimg decode it. The functions share no state, but canForceMask must
 * be true before referenceSymbol is called.
 */
#include "qr_oracles.h"

#include <png.h>

#include <cstdio>
#include <string>

#include "QrEncoder.h"
#include "child_process.h"

// Exported by libqrencode 4 (its own tests force masks with it) but left out of qrencode.h;
// weak, so that a build without it still links and the tests that need it skip.
extern "C" QRcode* QRcode_encodeMask(QRinput* input, int mask) __attribute__((weak));

namespace qrtest {

bool canForceMask()
{
    // A weak symbol that the library does not export has a null address.
    return QRcode_encodeMask != nullptr;
}

// The text must hold the segments' bytes back to back, as long as their lengths add up to. Gives
// null when libqrencode refuses the version, level or a segment.
QRcodePtr referenceSymbol(const QrEncoder& encoder, const unsigned char* text, int mask)
{
    QRinput* input = QRinput_new2(encoder.version, static_cast<QRecLevel>(encoder.level));
    if (input == nullptr)
        return nullptr;
    const unsigned char* p = text;
    for (int s = 0; s < encoder.segmentCount; ++s)
    {
        int length = encoder.segmentLengths[s];
        if (QRinput_append(input, static_cast<QRencodeMode>(encoder.segmentModes[s]), length, p) != 0)
        {
            QRinput_free(input);
            return nullptr;
        }
        p += length;
    }
    QRcodePtr code(QRcode_encodeMask(input, mask));
    // The finished symbol does not refer to the input, so the input is freed here whether or not
    // encoding worked.
    QRinput_free(input);
    return code;
}

FormatInfo readFormatInfo(const QRcode& code)
{
    auto dark = [&code](int x, int y) { return (code.data[y * code.width + x] & 1) != 0; };
    // Bits 0-7 down column 8 (skipping the timing row), bits 8-14 leftwards along row 8.
    static const int kColumn8Rows[8] = {0, 1, 2, 3, 4, 5, 7, 8};
    static const int kRow8Columns[7] = {7, 5, 4, 3, 2, 1, 0};
    int bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= dark(8, kColumn8Rows[i]) << i;
    for (int i = 0; i < 7; ++i)
        bits |= dark(kRow8Columns[i], 8) << (8 + i);
    // The standard XORs the 15 format bits with 0x5412. The top five are two level bits and three
    // mask bits; the ten check bits are dropped unchecked. Raw bits equal to 0x5412 give 0: level
    // M, mask 0.
    int data = (bits ^ 0x5412) >> 10;
    static const int kLevelFromCode[4] = {1, 0, 3, 2};  // code 00 is M, 01 L, 10 H, 11 Q
    return FormatInfo{kLevelFromCode[data >> 3], data & 7};
}

namespace {

// The standard's eight mask conditions, with x as the column and y as the row; true means that the
// module was inverted.
bool maskFlips(int mask, int x, int y)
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

}  // namespace

// Walks the symbol in placement order, in strips two columns wide from the right edge, alternately
// up and down, and undoes the mask. Leftover modules end up in a last partial byte: version 2 has
// 359 data modules, so 44 codewords and 7 spare bits give 45 bytes.
std::vector<unsigned char> readCodewords(const QRcode& code, int mask, std::vector<bool>* eccFlags)
{
    // libqrencode flags: bit 7 non-data module, bit 1 error-correction area, bit 0 dark.
    int n = code.width;
    std::vector<unsigned char> bytes;
    int bitCount = 0;
    bool upward = true;
    for (int right = n - 1; right > 0; right -= 2)
    {
        // Column 6 is the vertical timing pattern and belongs to no strip; after 8-7 the pairs go
        // on as 5-4, 3-2 and 1-0.
        if (right == 6)
            right = 5;
        for (int i = 0; i < n; ++i)
        {
            int y = upward ? n - 1 - i : i;
            for (int x = right; x >= right - 1; --x)
            {
                unsigned char module = code.data[y * n + x];
                // Function modules take up no bit, so the stream continues at the next data
                // module.
                if (module & 0x80)
                    continue;
                if (bitCount % 8 == 0)
                    bytes.push_back(0);
                bool bit = ((module & 1) != 0) != maskFlips(mask, x, y);
                if (bit)
                    bytes.back() |= static_cast<unsigned char>(0x80 >> (bitCount % 8));
                // One flag per bit rather than per byte, appended to what the caller's vector
                // already holds.
                if (eccFlags)
                    eccFlags->push_back((module & 0x02) != 0);
                ++bitCount;
            }
        }
        upward = !upward;
    }
    return bytes;
}

bool writePng(const QrEncoder& encoder, const std::string& path, int pixelsPerModule,
              int quietModules)
{
    int modulesAcross = encoder.symbolSize + 2 * quietModules;
    int width = modulesAcross * pixelsPerModule;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp. The null test comes first, so
    // png_jmpbuf is never applied to a null png.
    if (info == nullptr || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, width, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(width);
    for (int py = 0; py < width; ++py)
    {
        // Dividing before subtracting keeps the margin negative: with 4 and 4, rows 0 to 15 give
        // -4 to -1 and stay white.
        int y = py / pixelsPerModule - quietModules;
        for (int px = 0; px < width; ++px)
        {
            int x = px / pixelsPerModule - quietModules;
            bool inside = x >= 0 && y >= 0 && x < encoder.symbolSize && y < encoder.symbolSize;
            // The encoder's modules are indexed column first.
            row[px] = inside && encoder.modules[x][y] ? 0 : 255;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may only reach the disk on closing, so a failure there counts as a failed
    // write.
    return std::fclose(file) == 0;
}

std::string zbarDecode(const std::string& path)
{
    // -Sbinary: the decoded bytes as they are, Kanji as Shift JIS, no line end added.
    std::string output;
    // All symbologies are switched off before QR is enabled, so no other barcode type can be found
    // in the image. A failed run gives an empty string, which differs from any text that was
    // really encoded.
    int status = swtest::runToEnd(
        {{"/usr/bin/zbarimg", "--raw", "-q", "--nodbus", "-Sdisable", "-Sqrcode.enable",
          "-Sbinary", path},
         {}, "", ""},
        60000, &output);
    return status == 0 ? output : "";
}

}  // namespace qrtest
