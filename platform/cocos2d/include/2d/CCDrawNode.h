#pragma once
#include <vector>
#include "2d/CCNode.h"
#include "base/ccTypes.h"

NS_CC_BEGIN

#define DEFAULT_LINE_WIDTH 2

// Filled shapes in node coordinates, kept as coloured triangles and drawn with GL on every visit
// under the node's transform.
class DrawNode : public Node {
public:
    // The line width is kept for the lines of the engine's other shapes, which are not in this build.
    static DrawNode* create(float defaultLineWidth = DEFAULT_LINE_WIDTH);

    float getLineWidth() const { return _lineWidth; }
    void setLineWidth(float lineWidth) { _lineWidth = lineWidth; }

    // Two triangles covering the axis-parallel rectangle between the corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear();
    void draw() override;

    // A colour as bytes, as the engine's own vertex formats keep it.
    struct Vertex {
        Vec2 position;
        Color4B color;
    };
    // Three per triangle, in drawing order.
    const std::vector<Vertex>& getTriangleVertices() const { return _vertices; }

protected:
    explicit DrawNode(float lineWidth) : _lineWidth(lineWidth) {}
    float _lineWidth;
    std::vector<Vertex> _vertices;
};

NS_CC_END
