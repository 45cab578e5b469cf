#pragma once
#include "cocos2d.h"

NS_CC_BEGIN

// Pixel reads on the GL context and object identity as a number, for the scripts.
class ZBNative {
public:
    // One pixel of a GL texture, (x, y) counted from its first row; zeros when nothing could be
    // read (a name that is no texture, a texture GL cannot render into).
    static Color4B readPixel(unsigned int textureName, int x, int y);
    // The object's full address (0 for null).
    static long ref2long(Ref* object);
};

NS_CC_END
