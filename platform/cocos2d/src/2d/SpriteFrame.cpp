/*
 * Describes a rectangle of a texture, with its rotation, trim offset and untrimmed size, holding
 * the measures in both pixels and points. The factories take pixels and derive the points from the
 * content scale in force at that moment. A frame made from a file name loads its texture on the
 * first getTexture, not on creation.
 */
#include "2d/CCSpriteFrame.h"

#include <new>

#include "base/CCDirector.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

namespace cocos2d {

namespace {

float scaleFactor() { return Director::getInstance()->getContentScaleFactor(); }

// Converts pixels to points: at a scale of 2, origin (20, 40) and size 60 x 80 become (10, 20) and
// 30 x 40.
Rect toPoints(const Rect& r)
{
    const float s = scaleFactor();
    return Rect(r.origin.x / s, r.origin.y / s, r.size.width / s, r.size.height / s);
}

}  // namespace

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect)
{
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    auto* frame = new (std::nothrow) SpriteFrame();
    if (frame && frame->initWithTextureFilename(filename, rect, rotated, offset, originalSize)) {
        frame->autorelease();
        return frame;
    }
    delete frame;
    return nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    auto* frame = new (std::nothrow) SpriteFrame();
    if (frame && frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        frame->autorelease();
        return frame;
    }
    delete frame;
    return nullptr;
}

SpriteFrame::~SpriteFrame() { CC_SAFE_RELEASE(_texture); }

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize)
{
    setTexture(texture);
    _rectInPixels = rect;
    _rect = toPoints(rect);
    _rotated = rotated;
    _offsetInPixels = offset;
    // Both forms are stored, so a later change of the content scale does not reach frames that
    // already exist.
    _offset = offset * (1.0f / scaleFactor());
    _originalSizeInPixels = originalSize;
    _originalSize = originalSize * (1.0f / scaleFactor());
    return true;
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize)
{
    _textureFilename = filename;
    // Passing null drops any texture held so far, which makes the next getTexture load by the new
    // name. A missing file is therefore not noticed here.
    return initWithTexture(nullptr, rect, rotated, offset, originalSize);
}

Texture2D* SpriteFrame::getTexture()
{
    // As long as no texture is held, every call asks the cache again, so a load that yielded
    // nothing is retried.
    if (!_texture && !_textureFilename.empty()) {
        setTexture(Director::getInstance()->getTextureCache()->addImage(_textureFilename));
    }
    return _texture;
}

void SpriteFrame::setTexture(Texture2D* texture)
{
    if (texture == _texture) return;
    // Retaining first keeps the new texture alive if the old one held its last reference.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(_texture);
    _texture = texture;
}

// Takes points, unlike the factories, and derives the pixels; setRectInPixels goes the other way.
// Use these rather than writing one form alone, or the two drift apart.
void SpriteFrame::setRect(const Rect& rect)
{
    _rect = rect;
    const float s = scaleFactor();
    _rectInPixels = Rect(rect.origin * s, rect.size * s);
}

void SpriteFrame::setRectInPixels(const Rect& rectInPixels)
{
    _rectInPixels = rectInPixels;
    _rect = toPoints(rectInPixels);
}

}  // namespace cocos2d
