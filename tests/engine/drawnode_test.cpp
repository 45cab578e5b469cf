// DrawNode's filled triangles on real GL (under Xvfb), under node transforms with mirroring scales.
#include <gtest/gtest.h>
#include <GL/glew.h>

#include <cstdlib>
#include <vector>

#include "cocos2d.h"

// Draws a red rectangle with DrawNode under several pairs of parent and child scales and checks
// the pixels that reach the framebuffer. For each pair the test works out world points by its own
// arithmetic, and a FrameProbe placed above the rectangle reads those points back while the frame
// is being drawn. The director's main loop has to run before the probe holds any colours. Without
// an X display the test is skipped.
USING_NS_CC;

namespace {

// Reads the colour at world points from the frame being drawn, after everything drawn before it.
class FrameProbe : public Node {
public:
    static FrameProbe* create(std::vector<Vec2> points)
    {
        auto* probe = new FrameProbe();
        probe->_points = std::move(points);
        probe->autorelease();
        return probe;
    }
    void draw() override
    {
        // Clearing keeps just the latest frame's colours, so the later size check of 3 holds
        // however many frames were drawn.
        colours.clear();
        for (const Vec2& at : _points) {
            unsigned char rgba[4] = {0, 0, 0, 0};
            // The casts cut off fractions. The zeroed buffer leaves a failed read transparent
            // black, which the checks for red reject.
            glReadPixels(static_cast<GLint>(at.x), static_cast<GLint>(at.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
            colours.push_back(Color4B(rgba[0], rgba[1], rgba[2], rgba[3]));
        }
    }
    std::vector<Color4B> colours;

private:
    std::vector<Vec2> _points;
};

struct TransformCase {
    const char* name;
    Vec2 parentScale;
    Vec2 childScale;
};

}  // namespace

TEST(DrawNodeTest, SolidRectsFollowTheNodeTransformsMirroringScalesIncluded)
{
    const char* display = getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (run under xvfb-run)";
    GLViewImpl* view = GLViewImpl::createWithRect("drawnode test", Rect(0, 0, 200, 160), 1.0f, false);
    ASSERT_NE(view, nullptr);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);

    // One negative scale reverses the winding of a triangle and two cancel out, so the last case
    // has to give the same picture as the plain one.
    const TransformCase cases[] = {
        {"plain", {1, 1}, {1, 1}},
        {"parent mirrored in x", {-1, 1}, {1, 1}},
        {"parent mirrored in y", {1, -1}, {1, 1}},
        {"parent turned over", {-1, -1}, {1, 1}},
        {"parent scaled, child mirrored in y", {2, 1.5f}, {1, -1}},
        {"both mirrored in y", {1, -1}, {1, -1}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rect spans (10, 5)-(30, 25) in the child's space; the parent sits at the centre.
        Scene* scene = Scene::create();
        Node* parent = Node::create();
        parent->setPosition(100, 80);
        parent->setScale(c.parentScale.x, c.parentScale.y);
        DrawNode* rect = DrawNode::create();
        rect->setScale(c.childScale.x, c.childScale.y);
        rect->drawSolidRect(Vec2(10, 5), Vec2(30, 25), Color4F(1, 0, 0, 1));
        parent->addChild(rect);
        scene->addChild(parent);
        const float sx = c.parentScale.x * c.childScale.x;
        const float sy = c.parentScale.y * c.childScale.y;
        // The rect has no position of its own, so the scales simply multiply. With (2, 1.5) and
        // (1, -1), sx is 2 and sy is -1.5, and world(12, 7) is (124, 69.5).
        auto world = [&](float x, float y) { return Vec2(100 + sx * x, 80 + sy * y); };
        // Inside near two opposite corners, and the mirror image of the centre.
        FrameProbe* probe = FrameProbe::create({world(12, 7), world(28, 23), world(-20, -15)});
        // Order 1 draws the probe after the rectangle's parent, which has the default 0; drawn
        // earlier, it would read a frame without the rectangle.
        scene->addChild(probe, 1);
        EXPECT_EQ(rect->convertToWorldSpace(Vec2(20, 15)), world(20, 15));

        director->replaceScene(scene);
        director->mainLoop();  // takes the scene
        director->mainLoop();
        ASSERT_EQ(probe->colours.size(), 3u);
        EXPECT_EQ(probe->colours[0], Color4B(255, 0, 0, 255));
        EXPECT_EQ(probe->colours[1], Color4B(255, 0, 0, 255));
        EXPECT_EQ(probe->colours[2].r, 0);
    }
    // end() just asks for the shutdown; the next main loop pass carries it out.
    director->end();
    director->mainLoop();
}
