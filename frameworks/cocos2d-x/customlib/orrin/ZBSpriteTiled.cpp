#include "ZBSpriteTiled.h"

#include <cstring>
#include <new>
#include <utility>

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
    delete sprite;
    return nullptr;
}

ZBSpriteTiled::~ZBSpriteTiled() = default;

void ZBSpriteTiled::setTextureCoords(Rect rect)
{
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

    if (_rectRotated) {
        float left = (2 * x + 1) / (2 * atlasWidth);
        float right = left + (2 * h - 2) / (2 * atlasWidth);
        float top = (2 * y + 1) / (2 * atlasHeight);
        float bottom = top + (2 * w - 2) / (2 * atlasHeight);
        if (_flippedX) std::swap(top, bottom);
        if (_flippedY) std::swap(left, right);
        _quad.bl.texCoords = Tex2F(left, top);
        _quad.br.texCoords = Tex2F(left, bottom);
        _quad.tl.texCoords = Tex2F(right, top);
        _quad.tr.texCoords = Tex2F(right, bottom);
    } else {
        float left = (2 * x + 1) / (2 * atlasWidth);
        float right = left + (2 * w - 2) / (2 * atlasWidth);
        float top = (2 * y + 1) / (2 * atlasHeight);
        float bottom = top + (2 * h - 2) / (2 * atlasHeight);
        if (_flippedX) std::swap(left, right);
        if (_flippedY) std::swap(top, bottom);
        _quad.bl.texCoords = Tex2F(left, bottom);
        _quad.br.texCoords = Tex2F(right, bottom);
        _quad.tl.texCoords = Tex2F(left, top);
        _quad.tr.texCoords = Tex2F(right, top);
    }
}

NS_CC_END
