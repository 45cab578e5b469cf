#pragma once
#include "cocos2d.h"

NS_CC_BEGIN

// Image colours at a point, a pixel-exact sprite hit test, object identity as a number.
class ZbSpriteUtil {
public:
    // The RGBA8888 image's pixel at the point (y counted up from the bottom edge); (0, 0, 0, 0)
    // outside the image, for another pixel layout, or without an image.
    static Color4B getImageColorOfPos(Image* image, Vec2 point);
    // The object's full address (0 for null).
    static long getPoint(Ref* object);
    // Whether the pixel of the sprite's current frame at the point (frame space: unflipped,
    // unscaled, origin at its bottom left) is not fully transparent, as the GL draws it.
    static bool isSelected(Sprite* sprite, Vec2 point);
};

NS_CC_END
