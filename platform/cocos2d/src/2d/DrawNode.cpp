#include "2d/CCDrawNode.h"

#include <GL/glew.h>

namespace cocos2d {

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    _rects.push_back(SolidRect{origin, destination, color});
}

void DrawNode::clear() { _rects.clear(); }

void DrawNode::draw()
{
    for (const SolidRect& r : _rects) {
        glColor4f(r.color.r, r.color.g, r.color.b, r.color.a);
        glBegin(GL_QUADS);
        glVertex2f(r.origin.x, r.origin.y);
        glVertex2f(r.destination.x, r.origin.y);
        glVertex2f(r.destination.x, r.destination.y);
        glVertex2f(r.origin.x, r.destination.y);
        glEnd();
    }
}

}  // namespace cocos2d
