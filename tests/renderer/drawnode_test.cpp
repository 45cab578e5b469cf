// DrawNode's filled triangles on screen under node transforms, mirroring scales included.
#include "renderer_fixture.h"

// Draws a red rectangle in a child of a node at the window's centre, once for each pair of parent
// and child scales, and looks for it in a screenshot. The expected place comes from multiplying
// the two scales by hand, and is compared both with convertToWorldSpace and with the pixels on
// screen. Mirroring in one axis reverses the winding of the triangles, so a renderer that culled
// by winding would lose them.
USING_NS_CC;

namespace {

constexpr uint32_t RED = 0xFF0000, BLACK = 0;

struct Mirroring {
    const char* name;
    Vec2 parentScale;
    Vec2 childScale;
};

class DrawNodeOnScreen : public rendertest::WindowFixture, public ::testing::WithParamInterface<Mirroring> {};

}  // namespace

TEST_P(DrawNodeOnScreen, SolidRectsFollowTheNodeTransforms)
{
    const Mirroring& m = GetParam();
    // The rect spans (10, 5)-(30, 25) in the child's space; the parent sits at the window's centre.
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    parent->setPosition(kWidth / 2, kHeight / 2);
    parent->setScale(m.parentScale.x, m.parentScale.y);
    DrawNode* rect = DrawNode::create();
    rect->setScale(m.childScale.x, m.childScale.y);
    rect->drawSolidRect(Vec2(10, 5), Vec2(30, 25), Color4F(1, 0, 0, 1));
    parent->addChild(rect);
    scene->addChild(parent);
    runFrames(scene, 2);

    // Scales simply multiply, as nothing is rotated and the child sits at the parent's origin. For
    // parentScaledChildMirroredInY they are 2 and -1.5, so (20, 15) lands 40 right of the centre
    // and 22.5 below it.
    const float sx = m.parentScale.x * m.childScale.x;
    const float sy = m.parentScale.y * m.childScale.y;
    auto at = [&](float x, float y) { return Vec2(kWidth / 2 + sx * x, kHeight / 2 + sy * y); };
    EXPECT_EQ(rect->convertToWorldSpace(Vec2(20, 15)), at(20, 15));
    const swtest::Screenshot shot = screenshot();
    ASSERT_EQ(shot.width, kWidth);
    // Fractions are cut off, as with -1.5 * 7 = -10.5. The red samples lie two units inside the
    // rect's edges and no scale is below 1, so they stay inside it.
    auto pixel = [&shot](Vec2 p) { return shot.at(static_cast<int>(p.x), static_cast<int>(p.y)); };
    // Inside near two opposite corners; nothing at the mirror image of the centre.
    EXPECT_EQ(pixel(at(12, 7)), RED);
    EXPECT_EQ(pixel(at(28, 23)), RED);
    EXPECT_EQ(pixel(at(-20, -15)), BLACK);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. In bothMirroredInY the flips cancel out, and the rect must land where "plain"
// puts it.
INSTANTIATE_TEST_SUITE_P(Scales, DrawNodeOnScreen,
                         ::testing::Values(Mirroring{"plain", {1, 1}, {1, 1}},
                                           Mirroring{"parentMirroredInX", {-1, 1}, {1, 1}},
                                           Mirroring{"parentMirroredInY", {1, -1}, {1, 1}},
                                           Mirroring{"parentTurnedOver", {-1, -1}, {1, 1}},
                                           Mirroring{"parentScaledChildMirroredInY", {2, 1.5f}, {1, -1}},
                                           Mirroring{"bothMirroredInY", {1, -1}, {1, -1}}),
                         [](const ::testing::TestParamInfo<Mirroring>& info) { return std::string(info.param.name); });
