// PNG bytes through Image::initWithImageData (libpng). A decoded image has the size its format
// implies, and what Image::saveToFile writes of it reads back to the same pixels. The chunks'
// checksums are set right first, so that mutated chunks reach the decoder instead of failing
// their check.
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/CCImage.h"
#include "fuzz_support.h"

using cocos2d::Image;

namespace {

uint32_t bigEndian(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

void fixChecksums(std::vector<uint8_t>& png)
{
    size_t at = 8;  // after the signature
    while (at + 12 <= png.size()) {
        const uint32_t length = bigEndian(&png[at]);
        if (length > png.size() - at - 12) break;
        const uint32_t crc = static_cast<uint32_t>(crc32(0, &png[at + 4], length + 4));
        uint8_t* out = &png[at + 8 + length];
        out[0] = static_cast<uint8_t>(crc >> 24);
        out[1] = static_cast<uint8_t>(crc >> 16);
        out[2] = static_cast<uint8_t>(crc >> 8);
        out[3] = static_cast<uint8_t>(crc);
        at += 12 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> png(data, data + size);
    fixChecksums(png);
    Image* image = new Image();
    if (image->initWithImageData(png.data(), static_cast<ssize_t>(png.size()))) {
        const ssize_t bytesPerPixel = image->hasAlpha() ? 4 : 3;
        fuzz::require(image->getWidth() > 0 && image->getHeight() > 0, "a decoded image has pixels");
        fuzz::require(image->getDataLen() ==
                          static_cast<ssize_t>(image->getWidth()) * image->getHeight() * bytesPerPixel,
                      "the pixels fill width x height x bytes per pixel");
        const std::string path = fuzz::scratchFolder() + "/again.png";
        fuzz::require(image->saveToFile(path, false), "a decoded image can be written");
        Image* again = new Image();
        fuzz::require(again->initWithImageFile(path), "a written image reads back");
        fuzz::require(again->getWidth() == image->getWidth() && again->getHeight() == image->getHeight() &&
                          again->hasAlpha() == image->hasAlpha() && again->getDataLen() == image->getDataLen() &&
                          std::memcmp(again->getData(), image->getData(), static_cast<size_t>(image->getDataLen())) == 0,
                      "a written image reads back to the same pixels");
        again->release();
    }
    image->release();
    return 0;
}
