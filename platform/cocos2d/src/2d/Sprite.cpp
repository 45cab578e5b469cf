/*
 * Keeps one textured quad in step with a sprite's texture, rectangle, flips and colour, and hands
 * it to the renderer when drawn. Every initialiser ends in initWithTexture with a rectangle, and
 * geometry changes go through setTextureRect, which recomputes the corners and texture coordinates
 * from the stored state. That state must therefore be set before the call. Rectangles and sizes
 * are in points here and become pixels only for the texture lookup. The sprite holds its own
 * references to its texture and sprite frame.
 */
#include "2d/CCSprite.h"

#include <new>
#include <utility>

#include "2d/CCSpriteFrame.h"
#include "base/CCDirector.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

namespace cocos2d {

namespace {

// Finishes the two-step creation shared by the factories: a sprite whose init succeeds is
// autoreleased, one whose init fails is released at once. A failed allocation arrives as null and
// is returned as null.
template <class Init>
Sprite* made(Sprite* sprite, Init init)
{
    if (sprite && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    if (sprite) sprite->release();
    return nullptr;
}

}  // namespace

Sprite* Sprite::create()
{
    return made(new (std::nothrow) Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename)
{
    return made(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    return made(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return made(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    return made(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame)
{
    if (!spriteFrame) return nullptr;
    return made(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(spriteFrame); });
}

Sprite::Sprite() = default;

Sprite::~Sprite()
{
    CC_SAFE_RELEASE(_spriteFrame);
    CC_SAFE_RELEASE(_texture);
}

// A sprite without a texture and with an empty rectangle is valid; draw skips it until it gets a
// rectangle with an area.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO); }

bool Sprite::initWithTexture(Texture2D* texture)
{
    // Null fails here because the size is read from the texture, whereas the overloads that take a
    // rectangle accept it.
    if (!texture) return false;
    const Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Flips and offset are reset before setTextureRect because it reads them. They are written
    // directly, as setFlippedX and setFlippedY would rebuild a quad that is about to be replaced.
    _flippedX = _flippedY = false;
    _offsetPosition = Vec2::ZERO;
    _unflippedOffsetPositionFromCenter = Vec2::ZERO;
    _quad = V3F_C4B_T2F_Quad();
    updateColor();
    // The texture goes in before the rectangle, whose texture coordinates are fractions of the
    // texture's pixel size.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& filename)
{
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame)
{
    if (!spriteFrame) return false;
    const bool ok = initWithTexture(spriteFrame->getTexture(), spriteFrame->getRect());
    // This comes after the initialisation, which zeroes the offset and assumes an unrotated,
    // untrimmed rectangle; the frame then supplies the real values.
    setSpriteFrame(spriteFrame);
    return ok;
}

// Recomputes the blend function even if the texture stays the same, so a custom one has to be set
// afterwards. The quad's texture coordinates are left alone: follow with setTextureRect when the
// new texture differs in size or layout.
void Sprite::setTexture(Texture2D* texture)
{
    if (texture != _texture) {
        CC_SAFE_RETAIN(texture);
        CC_SAFE_RELEASE(_texture);
        _texture = texture;
    }
    updateBlendFunc();
}

void Sprite::setTexture(const std::string& filename)
{
    setTexture(Director::getInstance()->getTextureCache()->addImage(filename));
}

void Sprite::updateBlendFunc()
{
    _blendFunc = (_texture && _texture->hasPremultipliedAlpha()) ? BlendFunc::ALPHA_PREMULTIPLIED
                                                                 : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// Places a trimmed rectangle inside its untrimmed content size. With content 100 x 80, a rectangle
// of 60 x 40 and a frame offset of (5, -10), the lower left corner is (5 + 20, -10 + 20) = (25,
// 10) and the upper right is (85, 50). Flipped in x, the offset counts as -5 and the left edge
// moves to 15.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);

    Vec2 relativeOffset = _unflippedOffsetPositionFromCenter;
    if (_flippedX) relativeOffset.x = -relativeOffset.x;
    if (_flippedY) relativeOffset.y = -relativeOffset.y;
    _offsetPosition.x = relativeOffset.x + (_contentSize.width - _rect.size.width) / 2;
    _offsetPosition.y = relativeOffset.y + (_contentSize.height - _rect.size.height) / 2;

    const float x1 = _offsetPosition.x;
    const float y1 = _offsetPosition.y;
    const float x2 = x1 + _rect.size.width;
    const float y2 = y1 + _rect.size.height;
    _quad.bl.vertices = Vec3(x1, y1, 0.0f);
    _quad.br.vertices = Vec3(x2, y1, 0.0f);
    _quad.tl.vertices = Vec3(x1, y2, 0.0f);
    _quad.tr.vertices = Vec3(x2, y2, 0.0f);
}

void Sprite::setVertexRect(const Rect& rect) { _rect = rect; }

void Sprite::setTextureCoords(const Rect& rectInPoints)
{
    if (!_texture) return;
    const float scale = Director::getInstance()->getContentScaleFactor();
    // At a scale of 2, origin (10, 20) and size 30 x 40 become (20, 40) and 60 x 80 pixels. In a
    // 200 x 400 texture that gives left 0.1, right 0.4, top 0.1 and bottom 0.3; if rotated, right
    // is 0.5 and bottom 0.25.
    const Rect rect(rectInPoints.origin * scale, rectInPoints.size * scale);
    const float atlasWidth = static_cast<float>(_texture->getPixelsWide());
    const float atlasHeight = static_cast<float>(_texture->getPixelsHigh());

    const float left = rect.origin.x / atlasWidth;
    const float top = rect.origin.y / atlasHeight;
    // A rotated rectangle lies turned in the texture: its height runs along u.
    const float right = (rect.origin.x + (_rectRotated ? rect.size.height : rect.size.width)) / atlasWidth;
    const float bottom = (rect.origin.y + (_rectRotated ? rect.size.width : rect.size.height)) / atlasHeight;
    setTextureEdges(left, right, top, bottom);
}

void Sprite::setTextureEdges(float left, float right, float top, float bottom)
{
    // The rotated image lies turned clockwise, so the sprite's upward direction runs along u and
    // its rightward direction along v. That is why a horizontal flip swaps top and bottom here,
    // and a vertical one left and right.
    if (_rectRotated) {
        if (_flippedX) std::swap(top, bottom);
        if (_flippedY) std::swap(left, right);
        _quad.bl.texCoords = Tex2F(left, top);
        _quad.br.texCoords = Tex2F(left, bottom);
        _quad.tl.texCoords = Tex2F(right, top);
        _quad.tr.texCoords = Tex2F(right, bottom);
    } else {
        if (_flippedX) std::swap(left, right);
        if (_flippedY) std::swap(top, bottom);
        _quad.bl.texCoords = Tex2F(left, bottom);
        _quad.br.texCoords = Tex2F(right, bottom);
        _quad.tl.texCoords = Tex2F(left, top);
        _quad.tr.texCoords = Tex2F(right, top);
    }
}

void Sprite::setSpriteFrame(SpriteFrame* newFrame)
{
    if (!newFrame) return;
    if (newFrame != _spriteFrame) {
        newFrame->retain();
        CC_SAFE_RELEASE(_spriteFrame);
        _spriteFrame = newFrame;
    }
    // The offset has to be stored before setTextureRect below, which computes the corners from it.
    // Passing the current frame again is not a no-op: its values are read afresh.
    _unflippedOffsetPositionFromCenter = newFrame->getOffset();
    Texture2D* texture = newFrame->getTexture();
    // An unchanged texture is skipped so that a blend function set by the caller survives a change
    // of frame.
    if (texture != _texture) setTexture(texture);
    _rectRotated = newFrame->isRotated();
    setTextureRect(newFrame->getRect(), _rectRotated, newFrame->getOriginalSize());
}

// Returns the frame that was set, or else builds an autoreleased one from the current state. The
// values are multiplied by the content scale because createWithTexture expects pixels and divides
// them back into points.
SpriteFrame* Sprite::getSpriteFrame() const
{
    if (_spriteFrame) return _spriteFrame;
    const float s = Director::getInstance()->getContentScaleFactor();
    return SpriteFrame::createWithTexture(
        _texture, Rect(_rect.origin * s, _rect.size * s), _rectRotated, _unflippedOffsetPositionFromCenter * s,
        _contentSize * s);
}

void Sprite::setFlippedX(bool flippedX)
{
    if (_flippedX == flippedX) return;
    _flippedX = flippedX;
    // The same rectangle is applied again, since a flip changes both the texture coordinates and
    // the side the trim offset falls on.
    setTextureRect(_rect, _rectRotated, _contentSize);
}

void Sprite::setFlippedY(bool flippedY)
{
    if (_flippedY == flippedY) return;
    _flippedY = flippedY;
    setTextureRect(_rect, _rectRotated, _contentSize);
}

void Sprite::setColor(const Color3B& color)
{
    Node::setColor(color);
    updateColor();
}

void Sprite::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    updateColor();
}

void Sprite::updateColor()
{
    Color4B color4(_color.r, _color.g, _color.b, _opacity);
    // With premultiplied alpha the tint must be scaled by the opacity too, or a faded sprite would
    // be too bright. A red of 200 at opacity 128 becomes 200 * 128 / 255 = 100; the product is
    // computed as int, so it does not overflow a byte.
    if (_texture && _texture->hasPremultipliedAlpha()) {
        color4.r = static_cast<uint8_t>(color4.r * _opacity / 255);
        color4.g = static_cast<uint8_t>(color4.g * _opacity / 255);
        color4.b = static_cast<uint8_t>(color4.b * _opacity / 255);
    }
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = color4;
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t)
{
    if (_rect.size.width <= 0.0f || _rect.size.height <= 0.0f) return;
    if (!renderer) renderer = Director::getInstance()->getRenderer();
    renderer->drawQuad(_quad, _texture, _blendFunc, transform);
}

}  // namespace cocos2d
