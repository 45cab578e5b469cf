#pragma once
#include <vector>
#include "2d/CCNode.h"
#include "base/ccTypes.h"

NS_CC_BEGIN

// Filled rectangles in node coordinates, drawn with GL on every visit.
class DrawNode : public Node {
public:
    CREATE_FUNC(DrawNode);

    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear();
    void draw() override;

    struct SolidRect {
        Vec2 origin;
        Vec2 destination;
        Color4F color;
    };
    const std::vector<SolidRect>& getSolidRects() const { return _rects; }

protected:
    DrawNode() = default;
    std::vector<SolidRect> _rects;
};

NS_CC_END
