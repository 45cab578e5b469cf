/*
 * Renders into a texture through a framebuffer object, shows the result as a sprite and saves it
 * as a PNG. Initialisation builds texture, framebuffer and sprite together; whatever exists when a
 * step fails stays in the members for the destructor to free. Drawing goes between begin and end,
 * which swap framebuffer, viewport and matrices in and back out, so the two must be paired. Saving
 * is deferred: saveToFile checks the name and format and queues onSaveToFile with the renderer,
 * which then reads the pixels back through newImage.
 */
#include "2d/CCRenderTexture.h"

#include <GL/glew.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "2d/CCSprite.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/ccUtils.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCRenderer.h"

namespace cocos2d {

// A name a script gives: relative to the writable path, never leaving it.
bool RenderTexture::isSavableName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter, as on Windows
    size_t start = 0;
    // Walks the name part by part with either slash as separator. "save/../x" gives "save", then
    // "..", and is refused, while "a..b" is a single part and passes. A trailing slash leaves one
    // last empty part at start == size, which compare still accepts as a position.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

RenderTexture* RenderTexture::create(int w, int h) { return create(w, h, Texture2D::PixelFormat::RGBA8888, 0); }

RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format) { return create(w, h, format, 0); }

RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format, GLuint depthStencilFormat)
{
    // The object is deleted rather than released on failure, since nothing else holds it yet; the
    // destructor copes with a half-built one because it tests each member first.
    auto* rt = new (std::nothrow) RenderTexture();
    if (rt && rt->initWithWidthAndHeight(w, h, format, depthStencilFormat)) {
        rt->autorelease();
        return rt;
    }
    delete rt;
    return nullptr;
}

RenderTexture::~RenderTexture()
{
    CC_SAFE_RELEASE(_sprite);
    CC_SAFE_RELEASE(_texture);
    if (_depthRenderBuffer) glDeleteRenderbuffers(1, &_depthRenderBuffer);
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format, GLuint depthStencilFormat)
{
    if (w <= 0 || h <= 0) return false;
    if (format != Texture2D::PixelFormat::RGBA8888 && format != Texture2D::PixelFormat::RGB888) {
        log("RenderTexture: pixel format %d is not supported", static_cast<int>(format));
        return false;
    }
    // GLEW exposes this function as a pointer, which is null until GLEW has loaded it from a
    // context that offers it. Calling it then would crash.
    if (!glGenFramebuffers) {
        log("RenderTexture: no GL context with framebuffer objects");
        return false;
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    int pw = 0;
    int ph = 0;
    // Sizes come in points and the texture is made in pixels: 100 x 50 at a scale of 2 gives 200 x
    // 100. The conversion must succeed and both results must be positive before anything is
    // allocated.
    if (!utils::toIntChecked(w * scale, &pw) || !utils::toIntChecked(h * scale, &ph) || pw <= 0 || ph <= 0) {
        return false;
    }

    _texture = new (std::nothrow) Texture2D();
    if (!_texture ||
        !_texture->initWithData(nullptr, 0, format, pw, ph, Size(static_cast<float>(w), static_cast<float>(h)))) {
        return false;
    }
    _pixelFormat = format;

    // The caller's framebuffer is remembered here, because this may run while another target is
    // bound.
    GLint oldFBO = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->getName(), 0);
    if (depthStencilFormat != 0) {
        glGenRenderbuffers(1, &_depthRenderBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthRenderBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, pw, ph);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthRenderBuffer);
        // This format packs depth and stencil into one buffer, so the same renderbuffer is
        // attached at both points.
        if (depthStencilFormat == GL_DEPTH24_STENCIL8) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthRenderBuffer);
        }
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The old binding goes back before the status is judged, so the failure path does not leave a
    // broken framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFBO));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("RenderTexture: framebuffer incomplete (0x%04X)", status);
        return false;
    }
    clear(0, 0, 0, 0);  // transparent black, as a fresh render texture is

    _texture->setAliasTexParameters();
    Sprite* sprite = Sprite::createWithTexture(_texture);
    if (!sprite) return false;
    sprite->setFlippedY(true);  // GL's rows run bottom-up
    // This must follow the creation of the sprite: its initialisation calls setTexture, which
    // picks a blend function from the texture and would overwrite this one.
    sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);  // what was blended in holds colour x alpha
    // The sprite is autoreleased at this point; setSprite takes the reference that keeps it alive.
    setSprite(sprite);
    setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
    return true;
}

void RenderTexture::setSprite(Sprite* sprite)
{
    if (sprite == _sprite) return;
    // The new sprite is retained before the old one goes, in case the old one holds the last other
    // reference to it.
    CC_SAFE_RETAIN(sprite);
    CC_SAFE_RELEASE(_sprite);
    _sprite = sprite;
}

// Redirects GL drawing into the texture until end. The projection spans the size in points and the
// viewport the size in pixels, so callers draw in points whatever the content scale. The previous
// framebuffer and viewport are kept in one set of members, so a second begin on the same object
// must wait for end.
void RenderTexture::begin()
{
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_oldFBO);
    glGetIntegerv(GL_VIEWPORT, _oldViewport);
    const Size size = _texture->getContentSize();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, size.width, 0.0, size.height, -1024.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _texture->getPixelsWide(), _texture->getPixelsHigh());
    _begun = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    clear(r, g, b, a);
}

// Works inside begin and end as well as outside: it binds the framebuffer only if it is not bound
// already, and puts back both the binding and the clear colour. Depth and stencil are cleared
// along with the colour when there is a renderbuffer for them.
void RenderTexture::clear(float r, float g, float b, float a)
{
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    const bool bound = static_cast<GLuint>(current) == _fbo;
    if (!bound) glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    GLfloat oldColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, oldColor);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | (_depthRenderBuffer ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    glClearColor(oldColor[0], oldColor[1], oldColor[2], oldColor[3]);
    if (!bound) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
}

void RenderTexture::end()
{
    // Without a matching begin there is nothing saved to restore, and the pops below would take
    // matrices that belong to someone else.
    if (!_begun) return;
    _begun = false;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_oldFBO));
    glViewport(_oldViewport[0], _oldViewport[1], _oldViewport[2], _oldViewport[3]);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible || !_sprite) return;
    _modelViewTransform = parentTransform * getNodeToParentTransform();
    _sprite->visit(renderer, _modelViewTransform, parentFlags);
}

// Reads the framebuffer back as four bytes per pixel, even for an RGB888 texture. The caller owns
// the returned image and must release it; null means there was no framebuffer or the image could
// not be made.
Image* RenderTexture::newImage(bool flipImage)
{
    if (!_texture || !_fbo) return nullptr;
    const int w = _texture->getPixelsWide();
    const int h = _texture->getPixelsHigh();
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    std::vector<unsigned char> pixels(rowBytes * h);

    GLint oldFBO = 0;
    GLint oldPack = 4;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO);
    glGetIntegerv(GL_PACK_ALIGNMENT, &oldPack);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    // Rows must be packed tightly to fit the buffer. With an alignment of 8 left over from other
    // code, a row 3 pixels wide would take 16 bytes instead of 12 and the read would run past the
    // end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, oldPack);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFBO));

    // GL delivers the bottom row first, so the rows are swapped from the outside in. With h = 5,
    // rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
    if (flipImage) {
        std::vector<unsigned char> row(rowBytes);
        for (int y = 0; y < h / 2; ++y) {
            unsigned char* a = pixels.data() + rowBytes * y;
            unsigned char* b = pixels.data() + rowBytes * (h - 1 - y);
            std::memcpy(row.data(), a, rowBytes);
            std::memcpy(a, b, rowBytes);
            std::memcpy(b, row.data(), rowBytes);
        }
    }
    auto* image = new (std::nothrow) Image();
    if (image && !image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8)) {
        image->release();
        image = nullptr;
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& filename, bool isRGBA,
                               std::function<void(RenderTexture*, const std::string&)> callback)
{
    std::string lower(filename);
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold in non-ASCII names.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // A name holding ".jpg" or ".jpeg" in any case selects JPG, which the overload below turns
    // down; other names, with or without an extension, select PNG.
    const bool jpg = lower.find(".jpg") != std::string::npos || lower.find(".jpeg") != std::string::npos;
    return saveToFile(filename, jpg ? Image::Format::JPG : Image::Format::PNG, isRGBA, std::move(callback));
}

// Returning true means the save was queued, not that a file exists. A later failure is logged, and
// the callback is then not called.
bool RenderTexture::saveToFile(const std::string& filename, Image::Format format, bool isRGBA,
                               std::function<void(RenderTexture*, const std::string&)> callback)
{
    if (!isSavableName(filename)) {
        log("RenderTexture: refusing to save to '%s' (a name under the writable path only)", filename.c_str());
        return false;
    }
    if (format != Image::Format::PNG) {
        log("RenderTexture: only PNG files can be saved");
        return false;
    }
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->getWritablePath() + filename;
    const size_t slash = fullPath.find_last_of('/');
    // The name may contain folders, so the part up to the last slash is created before the file is
    // written.
    if (slash != std::string::npos) files->createDirectory(fullPath.substr(0, slash));

    retain();  // until the save has run (or was dropped)
    // The two functions are alternatives, one for the save and one for a dropped request. Each
    // gives back the reference taken above, so exactly one of them must run.
    Director::getInstance()->getRenderer()->runAfterNextFrame(
        [this, fullPath, isRGBA, callback = std::move(callback)] {
            onSaveToFile(fullPath, isRGBA, callback);
            release();
        },
        [this] { release(); });
    return true;
}

void RenderTexture::onSaveToFile(const std::string& fullPath, bool isRGBA,
                                 const std::function<void(RenderTexture*, const std::string&)>& callback)
{
    // The format is PNG by now, whatever the name ends with ("shot" is written as a PNG too).
    Image* image = newImage(true);
    const bool written = image && image->saveImageToPNG(fullPath, !isRGBA);
    CC_SAFE_RELEASE(image);
    // The completion is told of a written file only: it hands the path on as the file's.
    if (!written) {
        log("RenderTexture: saving %s failed", fullPath.c_str());
        return;
    }
    if (callback) callback(this, fullPath);
}

}  // namespace cocos2d
