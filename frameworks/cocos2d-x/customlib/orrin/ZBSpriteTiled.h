#pragma once
#include "cocos2d.h"

NS_CC_BEGIN

// A sprite made from a sprite frame; it draws as the engine's sprite does.
class ZBSpriteTiled : public Sprite {
public:
    static ZBSpriteTiled* createWithSpriteFrame(SpriteFrame* spriteFrame);

    ~ZBSpriteTiled() override;

    // Texture coordinates inset by half a texel on every side of `rect` (points). Nothing calls
    // it: it takes the rectangle by value, so the sprite's own setTextureCoords stays in force.
    // Hiding that one is the point, hence no warning for it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    virtual void setTextureCoords(Rect rect);
#pragma GCC diagnostic pop

protected:
    ZBSpriteTiled() = default;
};

NS_CC_END
