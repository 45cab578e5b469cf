/*
 * Looks up single pixels for the scripts. A colour comes straight from an image's bytes in memory;
 * the hit test draws a copy of the sprite's frame into an offscreen target and reads the alpha
 * back through GL.
 */
#include "ZbSpriteUtil.h"

#include <GL/glew.h>

#include <cmath>
#include <cstdint>

#include "ZBNative.h"

NS_CC_BEGIN

Color4B ZbSpriteUtil::getImageColorOfPos(Image* image, Vec2 point)
{
    Color4B color(0, 0, 0, 0);
    if (!image || !image->getData() || image->getRenderFormat() != Texture2D::PixelFormat::RGBA8888) return color;
    const int width = image->getWidth();
    const int height = image->getHeight();
    // Refuses data shorter than the size claims; dividing the length avoids the overflow that
    // width * height * 4 could have.
    if (width <= 0 || height <= 0 || image->getDataLen() / 4 / width < height) return color;
    // In float, so that NaN and coordinates beyond any int fall outside.
    const float column = std::trunc(point.x);
    // The data starts with the top row, so y is flipped: at height 10, y 10 gives row 0, y 0.5
    // gives row 9, and y 0 gives row 10, which is outside.
    const float row = std::trunc(static_cast<float>(height) - point.y);
    if (!(column >= 0.0f && column < static_cast<float>(width) && row >= 0.0f && row < static_cast<float>(height))) {
        return color;
    }
    const size_t index = static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column);
    const unsigned char* pixel = image->getData() + index * 4;
    return Color4B(pixel[0], pixel[1], pixel[2], pixel[3]);
}

long ZbSpriteUtil::getPoint(Ref* object) { return ZBNative::ref2long(object); }

bool ZbSpriteUtil::isSelected(Sprite* sprite, Vec2 point)
{
    if (!sprite) return false;
    AutoreleasePool pool;  // the copy and the render texture go when the call ends

    SpriteFrame* frame = sprite->getSpriteFrame();
    if (!frame || !frame->getTexture()) return false;
    // A new sprite has none of the original's position, scale, flips or opacity.
    Sprite* copy = Sprite::createWithSpriteFrame(frame);
    if (!copy) return false;
    // Puts the frame's bottom left corner at the target's origin, so the point serves as
    // framebuffer coordinates.
    copy->setAnchorPoint(Vec2(0, 0));

    const Size size = copy->getContentSize();
    int width = 0;
    int height = 0;
    if (!utils::toIntChecked(size.width, &width) || !utils::toIntChecked(size.height, &height) || width <= 0 ||
        height <= 0) {
        return false;
    }
    const float x = std::trunc(point.x);
    const float y = std::trunc(point.y);
    if (!(x >= 0.0f && x < static_cast<float>(width) && y >= 0.0f && y < static_cast<float>(height))) return false;

    RenderTexture* target = RenderTexture::create(width, height, Texture2D::PixelFormat::RGBA8888);
    if (!target) return false;
    Texture2D* texture = target->getSprite()->getTexture();
    // The check above was in points, but the read counts pixels, and the texture may have fewer of
    // them.
    if (x >= static_cast<float>(texture->getPixelsWide()) || y >= static_cast<float>(texture->getPixelsHigh())) {
        return false;
    }

    // Drawing is immediate: the copy is in the framebuffer by the time of the read.
    GLubyte pixel[4] = {0, 0, 0, 0};
    target->begin();
    copy->visit();
    // Must come before end(), which binds the previous framebuffer again.
    glReadPixels(static_cast<GLint>(x), static_cast<GLint>(y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    target->end();
    return pixel[3] != 0;
}

NS_CC_END
