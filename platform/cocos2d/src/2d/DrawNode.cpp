/*
 * Collects coloured triangles in a vertex list and draws the whole list with one GL call. The list
 * outlives the draw, so a shape shows in every frame until clear() empties it.
 */
#include "2d/CCDrawNode.h"

#include <GL/glew.h>

#include <cstddef>
#include <new>

namespace cocos2d {

DrawNode* DrawNode::create(float defaultLineWidth)
{
    auto* node = new (std::nothrow) DrawNode(defaultLineWidth);
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    const Vec2 corner1(destination.x, origin.y);
    const Vec2 corner3(origin.x, destination.y);
    const Color4B bytes(color);
    // A fan over the four corners: (0, 1, 2) and (0, 2, 3).
    const Vertex triangles[6] = {{origin, bytes}, {corner1, bytes}, {destination, bytes},
                                 {origin, bytes}, {destination, bytes}, {corner3, bytes}};
    _vertices.insert(_vertices.end(), triangles, triangles + 6);
}

void DrawNode::clear() { _vertices.clear(); }

void DrawNode::draw()
{
    // Taking the address of element 0 below needs at least one vertex.
    if (_vertices.empty()) return;
    // A negative scale turns the winding round; nothing here may be culled for it.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    // The client array switches are not part of what glPushAttrib saves, so they need this second
    // push, popped first at the end.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Both pointers lead into the vector's own storage; with client arrays GL reads it during
    // glDrawArrays, so later additions may move it.
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &_vertices[0].position.x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &_vertices[0].color.r);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glPopClientAttrib();
    glPopAttrib();
}

}  // namespace cocos2d
