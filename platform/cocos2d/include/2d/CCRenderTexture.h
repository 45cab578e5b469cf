#pragma once
#include <functional>
#include <string>
#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"

NS_CC_BEGIN

class Sprite;

// An offscreen target: a texture behind a GL framebuffer object. Between begin and end, what is
// visited draws into the texture (points map 1:1 to its size, origin at its bottom left);
// end binds the previous framebuffer and viewport again. The sprite shows the texture upright.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int w, int h);
    static RenderTexture* create(int w, int h, Texture2D::PixelFormat format);
    static RenderTexture* create(int w, int h, Texture2D::PixelFormat format, GLuint depthStencilFormat);

    bool initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format, GLuint depthStencilFormat = 0);

    virtual void begin();
    virtual void beginWithClear(float r, float g, float b, float a);
    virtual void end();
    virtual void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return _sprite; }
    void setSprite(Sprite* sprite);

    // The texture's pixels as an image, top row first (RGBA8888; flipImage false keeps GL's
    // bottom-up order). The caller owns the new image (not autoreleased).
    Image* newImage(bool flipImage = true);

    // Whether saveToFile takes the name: not empty, not absolute, no ".." part.
    static bool isSavableName(const std::string& filename);

    // Saves the texture to a PNG under the writable path after the next frame is drawn (a name
    // without ".png" too), then calls `callback` on the main thread with this render texture and
    // the file's full path; not when the file could not be written (the callback is then
    // destroyed uncalled). False at once for a name that is empty, absolute or has a ".." part,
    // or for a format other than PNG (a ".jpg" or ".jpeg" name).
    bool saveToFile(const std::string& filename, bool isRGBA = true,
                    std::function<void(RenderTexture*, const std::string&)> callback = nullptr);
    bool saveToFile(const std::string& filename, Image::Format format, bool isRGBA = true,
                    std::function<void(RenderTexture*, const std::string&)> callback = nullptr);

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    using Node::visit;

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

    void onSaveToFile(const std::string& fullPath, bool isRGBA,
                      const std::function<void(RenderTexture*, const std::string&)>& callback);

    GLuint _fbo = 0;
    GLuint _depthRenderBuffer = 0;
    GLint _oldFBO = 0;
    GLint _oldViewport[4] = {0, 0, 0, 0};
    bool _begun = false;
    Texture2D* _texture = nullptr;  // retained
    Sprite* _sprite = nullptr;      // retained
    Texture2D::PixelFormat _pixelFormat = Texture2D::PixelFormat::RGBA8888;
};

NS_CC_END
