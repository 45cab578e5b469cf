/*
 * Owns one GL texture name and uploads pixels to it. The initWithImage overloads check the image
 * and work out its size in points, then initWithData validates, creates the texture and records
 * its measures; updateWithData later overwrites a rectangle of it. The content size is stored in
 * pixels and converted by the Director's content scale factor on the way in and out. Uploads and
 * filter changes restore the previous 2D binding. The GL calls need a current context, including
 * the delete that the destructor may make.
 */
#include "renderer/CCTexture2D.h"

#include <GL/glew.h>

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "platform/CCImage.h"

namespace cocos2d {

namespace {

struct GLFormat {
    GLint internalFormat;
    GLenum format;
    GLenum type;
};

// Formats outside the table return false and leave out untouched. An entry added here needs its
// size in getBytesPerPixel as well, since initWithData computes the required length from that.
bool glFormatOf(Texture2D::PixelFormat f, GLFormat* out)
{
    using PF = Texture2D::PixelFormat;
    switch (f) {
    case PF::RGBA8888: *out = {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE}; return true;
    case PF::BGRA8888: *out = {GL_RGBA, GL_BGRA, GL_UNSIGNED_BYTE}; return true;
    case PF::RGB888: *out = {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE}; return true;
    case PF::RGB565: *out = {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5}; return true;
    case PF::RGBA4444: *out = {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4}; return true;
    case PF::RGB5A1: *out = {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1}; return true;
    case PF::A8: *out = {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE}; return true;
    case PF::I8: *out = {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE}; return true;
    case PF::AI88: *out = {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE}; return true;
    default: return false;
    }
}

// Errors left by earlier calls must not be taken for this upload's (bounded: without a
// context some drivers keep answering an error).
void drainGLErrors()
{
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() { releaseName(); }

void Texture2D::releaseName()
{
    if (_name) glDeleteTextures(1, &_name);
    // Zeroed so that a further call, such as the destructor's after a failed init, deletes
    // nothing.
    _name = 0;
}

int Texture2D::getBytesPerPixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::RGBA8888:
    case PixelFormat::BGRA8888: return 4;
    case PixelFormat::RGB888: return 3;
    case PixelFormat::RGB565:
    case PixelFormat::RGBA4444:
    case PixelFormat::RGB5A1:
    case PixelFormat::AI88: return 2;
    case PixelFormat::A8:
    case PixelFormat::I8: return 1;
    default: return 0;
    }
}

bool Texture2D::initWithImage(Image* image)
{
    // A null image passes NONE along and is refused by the other overload's null check.
    return initWithImage(image, image ? image->getRenderFormat() : PixelFormat::NONE);
}

bool Texture2D::initWithImage(Image* image, PixelFormat format)
{
    if (!image || !image->getData()) {
        log("Texture2D: no image to make a texture of");
        return false;
    }
    if (format == PixelFormat::AUTO) format = image->getRenderFormat();
    if (format != image->getRenderFormat()) {
        log("Texture2D: converting images between pixel formats is not supported");
        return false;
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Points, not pixels: an image 200 pixels wide at scale 2 gives 100, which initWithData
    // multiplies back to 200.
    const Size contentSize(image->getWidth() / scale, image->getHeight() / scale);
    return initWithData(image->getData(), image->getDataLen(), format, image->getWidth(), image->getHeight(),
                        contentSize);
}

bool Texture2D::initWithData(const void* data, ssize_t dataLen, PixelFormat pixelFormat, int pixelsWide,
                             int pixelsHigh, const Size& contentSize)
{
    GLFormat gl;
    if (!glFormatOf(pixelFormat, &gl)) {
        log("Texture2D: pixel format %d is not supported", static_cast<int>(pixelFormat));
        return false;
    }
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    const ssize_t needed = static_cast<ssize_t>(pixelsWide) * pixelsHigh * getBytesPerPixel(pixelFormat);
    // Null data is allowed: GL then reserves storage with undefined contents. Otherwise 10 x 10
    // RGB888 pixels need 300 bytes, and a longer buffer passes.
    if (data && dataLen < needed) {
        log("Texture2D: %zd bytes for a %d x %d texture that needs %zd", dataLen, pixelsWide, pixelsHigh, needed);
        return false;
    }
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    // maxSide stays 0 if GL gives no answer, and the limit is then not applied.
    if (maxSide > 0 && (pixelsWide > maxSide || pixelsHigh > maxSide)) {
        log("Texture2D: %d x %d exceeds the GL texture limit %d", pixelsWide, pixelsHigh, maxSide);
        return false;
    }

    // The old texture goes only after the checks above have passed, so a call they reject leaves
    // it usable.
    releaseName();
    drainGLErrors();
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    // Rows are tightly packed; with GL's default alignment of 4, an RGB row of 3 pixels would be
    // read as 12 bytes rather than 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Only level 0 is uploaded, and GL's default minifying filter would need mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.internalFormat, pixelsWide, pixelsHigh, 0, gl.format, gl.type, data);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    if (glGetError() != GL_NO_ERROR || _name == 0) {
        log("Texture2D: GL refused a %d x %d texture", pixelsWide, pixelsHigh);
        releaseName();
        return false;
    }

    const float scale = Director::getInstance()->getContentScaleFactor();
    _contentSize = Size(contentSize.width * scale, contentSize.height * scale);
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _pixelFormat = pixelFormat;
    // The share of the texture that the content covers: 100 pixels of content in a texture 128
    // pixels wide give 0.78125.
    _maxS = _contentSize.width / static_cast<float>(pixelsWide);
    _maxT = _contentSize.height / static_cast<float>(pixelsHigh);
    _hasPremultipliedAlpha = false;
    return true;
}

bool Texture2D::updateWithData(const void* data, int offsetX, int offsetY, int width, int height)
{
    GLFormat gl;
    // Subtracting the offset avoids integer overflow: in a texture 64 pixels wide, offset 60
    // admits a width of 4 but not 5. No length is passed, so the caller must supply width x height
    // pixels, tightly packed, in the format given at init.
    if (!_name || !data || !glFormatOf(_pixelFormat, &gl) || offsetX < 0 || offsetY < 0 || width <= 0 ||
        height <= 0 || width > _pixelsWide - offsetX || height > _pixelsHigh - offsetY) {
        return false;
    }
    drainGLErrors();
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, offsetX, offsetY, width, height, gl.format, gl.type, data);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return glGetError() == GL_NO_ERROR;
}

Size Texture2D::getContentSize() const
{
    // Divides by the current scale, so the size in points follows a later change of the scale
    // factor.
    const float scale = Director::getInstance()->getContentScaleFactor();
    return Size(_contentSize.width / scale, _contentSize.height / scale);
}

namespace {
void setFilter(GLuint name, GLint filter)
{
    if (!name) return;
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}
}  // namespace

void Texture2D::setAntiAliasTexParameters() { setFilter(_name, GL_LINEAR); }

void Texture2D::setAliasTexParameters() { setFilter(_name, GL_NEAREST); }

}  // namespace cocos2d
