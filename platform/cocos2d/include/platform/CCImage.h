#pragma once
#include <cstddef>
#include <string>
#include "base/CCRef.h"
#include "renderer/CCTexture2D.h"

NS_CC_BEGIN

// A decoded image in memory. PNG only (libpng). Rows are stored top row first. A PNG with an
// alpha channel (or a transparency chunk) gives RGBA8888, four bytes per pixel in the order
// r, g, b, a, alpha not premultiplied; a PNG without one gives RGB888, three bytes per pixel.
// Grey and palette images are expanded to those; 16-bit channels are cut to 8 bits.
class Image : public Ref {
public:
    enum class Format { JPG, PNG, TIFF, WEBP, PVR, ETC, S3TC, ATITC, TGA, RAW_DATA, UNKNOWN };
    // A side the GL textures of this build can hold; larger images are refused before decoding.
    static constexpr int kMaxSide = 16384;

    Image();
    ~Image() override;

    // The file is read through FileUtils::getDataFromFile, so the data hook (decryption) applies.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* data, ssize_t dataLen);
    // Raw pixels, RGBA8888 (bitsPerComponent 8) with hasAlpha, else RGB888; rows top first.
    bool initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height,
                         int bitsPerComponent, bool preMulti = false);

    unsigned char* getData() { return _data; }
    ssize_t getDataLen() const { return _dataLen; }
    Format getFileType() const { return _fileType; }
    Texture2D::PixelFormat getRenderFormat() const { return _renderFormat; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool hasAlpha() const { return _renderFormat == Texture2D::PixelFormat::RGBA8888; }
    bool hasPremultipliedAlpha() const { return false; }
    int getBitPerPixel() const { return hasAlpha() ? 32 : 24; }
    const std::string& getFilePath() const { return _filePath; }

    // Writes a PNG ("*.png", any letter case; other formats are refused). With isToRGB the
    // alpha channel is dropped.
    bool saveToFile(const std::string& filename, bool isToRGB = true);
    // Writes a PNG whatever the name's extension (protected in the engine; the render texture,
    // which has chosen the format already, writes through it).
    bool saveImageToPNG(const std::string& filePath, bool isToRGB);

private:
    void reset();

    unsigned char* _data = nullptr;  // malloc'd
    ssize_t _dataLen = 0;
    int _width = 0;
    int _height = 0;
    Format _fileType = Format::UNKNOWN;
    Texture2D::PixelFormat _renderFormat = Texture2D::PixelFormat::NONE;
    std::string _filePath;
};

NS_CC_END
