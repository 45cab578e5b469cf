// The QR-code encoder on any text and settings (level, version, extent, mask from the first
// bytes, out-of-range ones included); every symbol it makes is read back by zbar to the text.
#include <zbar.h>

#include <string>
#include <vector>

#include "QrEncoder.h"
#include "fuzz_support.h"

using namespace zbar;  // zbar.h puts its C API in this namespace when read as C++

namespace {

// zbar's reading of the symbol drawn with a quiet zone of 4 modules, 2 pixels per module.
std::string decode(const QrEncoder& encoder)
{
    const int scale = 2;
    const int side = (encoder.symbolSize + 8) * scale;
    std::vector<unsigned char> pixels(static_cast<size_t>(side) * side, 255);
    for (int x = 0; x < encoder.symbolSize; ++x)
        for (int y = 0; y < encoder.symbolSize; ++y)
            if (encoder.modules[x][y])
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        pixels[static_cast<size_t>((y + 4) * scale + dy) * side + (x + 4) * scale + dx] = 0;

    static zbar_image_scanner_t* scanner = [] {
        zbar_image_scanner_t* s = zbar_image_scanner_create();
        zbar_image_scanner_set_config(s, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
        zbar_image_scanner_set_config(s, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
        zbar_image_scanner_set_config(s, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
        return s;
    }();
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(side), static_cast<unsigned>(side));
    zbar_image_set_data(image, pixels.data(), pixels.size(), nullptr);
    std::string text;
    if (zbar_scan_image(scanner, image) > 0) {
        const zbar_symbol_t* symbol = zbar_image_first_symbol(image);
        text.assign(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
    }
    zbar_image_destroy(image);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;  // a length of 0 would mean a zero-terminated text
    const int level = data[0] % 5;                // 4 is out of range
    const int version = data[1] % 42;             // 41 is out of range
    const bool autoExtent = (data[2] & 0x80) != 0;
    const int maskingNo = (data[2] & 0x0F) % 10 - 1;  // -1 to 8, 8 out of range
    const char* text = reinterpret_cast<const char*>(data + 3);
    const int length = static_cast<int>(size - 3);

    static QrEncoder encoder;  // large: kept out of the stack
    if (!encoder.encodeData(level, version, autoExtent, maskingNo, text, length)) return 0;
    fuzz::require(level <= 3 && version <= 40 && maskingNo <= 7, "settings out of range are refused");
    fuzz::require(encoder.symbolSize == encoder.version * 4 + 17, "the symbol has its version's size");
    fuzz::require(version == 0 || encoder.version == version || (autoExtent && encoder.version > version),
                  "the version asked for, or a larger one only when allowed");
    fuzz::require(decode(encoder) == std::string(text, static_cast<size_t>(length)), "the symbol reads back as its text");
    return 0;
}
