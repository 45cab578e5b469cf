#pragma once
#include <cstddef>
#include "base/CCRef.h"
#include "base/ccTypes.h"
#include "math/CCGeometry.h"

NS_CC_BEGIN

class Image;

// A GL texture (GL_TEXTURE_2D, linear filtering, clamped to the edges), of any size. Texture
// coordinate v = 0 is the first row uploaded: the image's top row.
class Texture2D : public Ref {
public:
    // The engine's numbering (RenderTexture and scripts pass the numbers).
    enum class PixelFormat {
        AUTO,
        BGRA8888,
        RGBA8888,
        RGB888,
        RGB565,
        A8,
        I8,
        AI88,
        RGBA4444,
        RGB5A1,
        PVRTC4,
        PVRTC4A,
        PVRTC2,
        PVRTC2A,
        ETC,
        S3TC_DXT1,
        S3TC_DXT3,
        S3TC_DXT5,
        ATC_RGB,
        ATC_EXPLICIT_ALPHA,
        ATC_INTERPOLATED_ALPHA,
        DEFAULT = AUTO,
        NONE = -1
    };

    Texture2D();
    ~Texture2D() override;

    // Bytes per pixel of the formats this build uploads (RGBA8888, BGRA8888, RGB888, A8, I8,
    // AI88, RGB565, RGBA4444, RGB5A1); 0 for the others.
    static int getBytesPerPixel(PixelFormat format);

    bool initWithImage(Image* image);
    bool initWithImage(Image* image, PixelFormat format);  // the image's own format only
    // `data` may be null (the texture's pixels are then undefined); otherwise it holds at least
    // pixelsWide x pixelsHigh pixels of `format`, rows packed, the first row at v = 0.
    bool initWithData(const void* data, ssize_t dataLen, PixelFormat pixelFormat, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);
    // Replaces a w x h block at (x, y) with pixels of the texture's format.
    bool updateWithData(const void* data, int offsetX, int offsetY, int width, int height);

    GLuint getName() const { return _name; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSize() const;  // in points
    const Size& getContentSizeInPixels() const { return _contentSize; }
    PixelFormat getPixelFormat() const { return _pixelFormat; }
    bool hasPremultipliedAlpha() const { return _hasPremultipliedAlpha; }
    float getMaxS() const { return _maxS; }
    float getMaxT() const { return _maxT; }

    void setAntiAliasTexParameters();  // linear
    void setAliasTexParameters();      // nearest

private:
    void releaseName();

    GLuint _name = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    Size _contentSize;  // in pixels
    PixelFormat _pixelFormat = PixelFormat::NONE;
    bool _hasPremultipliedAlpha = false;
    float _maxS = 0.0f;
    float _maxT = 0.0f;
};

NS_CC_END
