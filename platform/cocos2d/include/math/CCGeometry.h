/*
 * Float sizes and rectangles, where a rectangle is an origin corner plus a size and its far edges
 * are computed on demand. Comparisons are exact, with no tolerance for rounding.
 */
#pragma once
#include "math/Vec2.h"

NS_CC_BEGIN

class Size {
public:
    float width = 0.0f;
    float height = 0.0f;

    Size() = default;
    Size(float w, float h) : width(w), height(h) {}

    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    Size operator*(float s) const { return Size(width * s, height * s); }
    bool equals(const Size& o) const { return *this == o; }

    static const Size ZERO;
};

class Rect {
public:
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    Rect(const Vec2& pos, const Size& dimension) : origin(pos), size(dimension) {}

    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
    bool equals(const Rect& o) const { return *this == o; }

    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    /* All four edges count as inside: with x 10 and width 20, both 10 and 30 match, so two
       rectangles sharing an edge both contain a point on it. A negative width or height puts max
       below min, and nothing matches. */
    bool containsPoint(const Vec2& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }

    static const Rect ZERO;
};

NS_CC_END
