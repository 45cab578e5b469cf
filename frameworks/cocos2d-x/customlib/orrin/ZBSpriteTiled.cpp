/*
 * Makes autoreleased sprites from a sprite frame, and computes texture edges that run through the
 * centres of a rectangle's border texels.
 */
#include "ZBSpriteTiled.h"

#include <cstring>
#include <new>

NS_CC_BEGIN

ZBSpriteTiled* ZBSpriteTiled::createWithSpriteFrame(SpriteFrame* spriteFrame)
{
    // Zeroed storage, then constructed.
    void* storage = ::operator new(sizeof(ZBSpriteTiled), std::nothrow);
    if (!storage) return nullptr;
    std::memset(storage, 0, sizeof(ZBSpriteTiled));
    auto* sprite = new (storage) ZBSpriteTiled();
    if (spriteFrame && sprite->initWithSpriteFrame(spriteFrame)) {
        sprite->autorelease();
        return sprite;
    }
    // A null frame or a failed init ends here: the object was not yet autoreleased, so it is
    // deleted directly.
    delete sprite;
    return nullptr;
}

ZBSpriteTiled::~ZBSpriteTiled() = default;

void ZBSpriteTiled::setTextureCoords(Rect rect)
{
    // From points to pixels, the unit of the atlas size below.
    const float scale = Director::getInstance()->getContentScaleFactor();
    rect.origin.x *= scale;
    rect.origin.y *= scale;
    rect.size.width *= scale;
    rect.size.height *= scale;
    Texture2D* texture = _texture;  // no batch nodes in this build
    if (!texture) return;
    const float atlasWidth = static_cast<float>(texture->getPixelsWide());
    const float atlasHeight = static_cast<float>(texture->getPixelsHigh());
    const float x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;

    // Stored turned, the rectangle's height runs along u.
    const float across = _rectRotated ? h : w;
    const float down = _rectRotated ? w : h;
    const float left = (2 * x + 1) / (2 * atlasWidth);
    // With x 10, across 20 and an atlas 100 wide, left is 21/200 = 0.105 and right is 0.105 +
    // 38/200 = 0.295, that is pixels 10.5 to 29.5.
    const float right = left + (2 * across - 2) / (2 * atlasWidth);
    const float top = (2 * y + 1) / (2 * atlasHeight);
    const float bottom = top + (2 * down - 2) / (2 * atlasHeight);
    setTextureEdges(left, right, top, bottom);
}

NS_CC_END
