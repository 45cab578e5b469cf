// PNG bytes through Image::initWithImageData (libpng). A decoded image has the size its format
// implies, and what Image::saveToFile writes of it reads back to the same pixels.
#include <cstring>
#include <string>

#include "platform/CCImage.h"
#include "fuzz_support.h"

using cocos2d::Image;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Image* image = new Image();
    if (image->initWithImageData(data, static_cast<ssize_t>(size))) {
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
