/*
 * Holds one picture as 8-bit RGB or RGBA pixels in a malloc'ed buffer it owns, filled from PNG
 * data or raw RGBA bytes and written back out as PNG. Loading from a file reads the bytes and
 * hands them to initWithImageData, which checks the signature and chunk layout before libpng
 * decodes them. The picture's members are set only once a decode or copy has succeeded, so a
 * failure after reset() leaves an empty image.
 */
#include "platform/CCImage.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "base/CCConsole.h"
#include "base/CCData.h"
#include "platform/CCFileUtils.h"

namespace cocos2d {

namespace {

bool isPng(const unsigned char* data, ssize_t len)
{
    return data && len >= 8 && png_sig_cmp(const_cast<png_bytep>(data), 0, 8) == 0;
}

// Every chunk up to IEND lies within the data. libpng allocates a chunk's declared length before
// it reads the chunk, so a few bytes declaring a chunk of 2 GiB would cost that much first.
bool chunksFit(const unsigned char* data, size_t len)
{
    // at never passes len: isPng has ensured 8 bytes, and a chunk is stepped over only when it
    // fits whole. That keeps the unsigned len - at from wrapping.
    size_t at = 8;  // after the signature
    while (len - at >= 8) {
        const size_t length = static_cast<size_t>(png_get_uint_32(data + at));
        // Subtracting rather than adding avoids overflow with a huge length. With 25 bytes left
        // and a length of 13, 17 remain after the length and type fields, and 17 - 13 leaves the 4
        // bytes of CRC, so the chunk fits; a length of 14 fails.
        if (length > len - at - 8 || len - at - 8 - length < 4) return false;  // data and CRC
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
        at += 12 + length;
    }
    return true;
}

bool hasPngExtension(const std::string& name)
{
    // The size test comes first, so a name under 4 characters never moves the pointer before its
    // start. Case is ignored: "A.PNG" matches.
    return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".png") == 0;
}

}  // namespace

Image::Image() = default;

Image::~Image() { reset(); }

void Image::reset()
{
    std::free(_data);
    _data = nullptr;
    _dataLen = 0;
    _width = _height = 0;
    _fileType = Format::UNKNOWN;
    _renderFormat = Texture2D::PixelFormat::NONE;
}

bool Image::initWithImageFile(const std::string& path)
{
    _filePath = FileUtils::getInstance()->fullPathForFilename(path);
    const Data data = FileUtils::getInstance()->getDataFromFile(_filePath.empty() ? path : _filePath);
    if (data.isNull()) {
        log("Image: cannot read %s", path.c_str());
        return false;
    }
    return initWithImageData(data.getBytes(), data.getSize());
}

bool Image::initWithImageData(const unsigned char* data, ssize_t dataLen)
{
    reset();
    if (!isPng(data, dataLen)) {
        log("Image: not a PNG image (only PNG is supported)");
        return false;
    }
    if (!chunksFit(data, static_cast<size_t>(dataLen))) {
        log("Image: bad PNG data: a chunk runs past the end of the data");
        return false;
    }
    // libpng's simplified interface wants a zeroed struct with the version filled in before the
    // first call.
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, static_cast<size_t>(dataLen))) {
        log("Image: bad PNG data: %s", image.message);
        return false;
    }
    // The dimensions come from the data, so they are bounded before they decide the malloc size.
    // From here until png_image_finish_read, an early return must call png_image_free; the read
    // calls release libpng's state themselves when they fail.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
        image.height > static_cast<png_uint_32>(kMaxSide)) {
        log("Image: refusing a PNG of %u x %u pixels", image.width, image.height);
        png_image_free(&image);
        return false;
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Setting the format makes libpng convert palette, grey and 16-bit pictures. It must precede
    // PNG_IMAGE_SIZE, which depends on it: 100 x 50 pixels take 20000 bytes as RGBA, 15000 as RGB.
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const size_t size = PNG_IMAGE_SIZE(image);
    auto* pixels = static_cast<unsigned char*>(std::malloc(size));
    if (!pixels) {
        png_image_free(&image);
        return false;
    }
    if (!png_image_finish_read(&image, nullptr, pixels, 0, nullptr)) {
        log("Image: bad PNG data: %s", image.message);
        std::free(pixels);
        return false;
    }
    _data = pixels;
    _dataLen = static_cast<ssize_t>(size);
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _fileType = Format::PNG;
    _renderFormat = alpha ? Texture2D::PixelFormat::RGBA8888 : Texture2D::PixelFormat::RGB888;
    return true;
}

bool Image::initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height, int bitsPerComponent,
                            bool preMulti)
{
    reset();
    (void)preMulti;
    if (!data || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || bitsPerComponent != 8) {
        return false;
    }
    // The cast comes before the product so that it is computed in ssize_t. A 2 x 3 picture needs
    // 24 bytes; bytes beyond the needed size are ignored.
    const ssize_t size = static_cast<ssize_t>(width) * height * 4;
    if (dataLen < size) return false;
    _data = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size)));
    if (!_data) return false;
    std::memcpy(_data, data, static_cast<size_t>(size));
    _dataLen = size;
    _width = width;
    _height = height;
    _fileType = Format::RAW_DATA;
    _renderFormat = Texture2D::PixelFormat::RGBA8888;
    return true;
}

bool Image::saveToFile(const std::string& filename, bool isToRGB)
{
    if (!hasPngExtension(filename)) {
        log("Image: cannot save %s (only PNG files are written)", filename.c_str());
        return false;
    }
    return saveImageToPNG(filename, isToRGB);
}

bool Image::saveImageToPNG(const std::string& filePath, bool isToRGB)
{
    if (!_data) {
        log("Image: cannot save %s (no image)", filePath.c_str());
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = hasAlpha() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

    const unsigned char* pixels = _data;
    unsigned char* rgb = nullptr;
    if (hasAlpha() && isToRGB) {
        const size_t count = static_cast<size_t>(_width) * static_cast<size_t>(_height);
        rgb = static_cast<unsigned char*>(std::malloc(count * 3));
        if (!rgb) return false;
        // Drops the alpha byte without blending: pixel 1 is read at offset 4 and written at offset
        // 3. Working on a copy leaves _data as RGBA.
        for (size_t i = 0; i < count; ++i) std::memcpy(rgb + i * 3, _data + i * 4, 3);
        pixels = rgb;
        image.format = PNG_FORMAT_RGB;
    }
    const bool ok = png_image_write_to_file(&image, filePath.c_str(), 0, pixels, 0, nullptr) != 0;
    if (!ok) log("Image: cannot write %s: %s", filePath.c_str(), image.message);
    std::free(rgb);
    return ok;
}

}  // namespace cocos2d
