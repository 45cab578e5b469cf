// Sprites on screen: a real window under Xvfb, drawn by the director's frame, read back as the
// X server shows it.
#include <GL/glew.h>

#include "renderer_fixture.h"

// Draws sprites and draw nodes in a real window and compares single screenshot pixels, then checks
// quads, frames, cached textures and texture updates without drawing a frame. The screen tests
// build a scene, pass it to runFrames and only then take the screenshot, whose coordinates count
// from the bottom left. The quad tests still use the window, because creating textures needs its
// GL context. PNG fixtures are written to the temp dir before anything loads them by name.
USING_NS_CC;
using rendertest::rgbaImage;

namespace {

// 0xRRGGBB without alpha, the form in which screenshot pixels are compared; rgbaImage takes
// 0xRRGGBBAA instead.
constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF, BLACK = 0;

// 2 x 2: red, green on top; blue, white below.
swtest::Pixels quadrants() { return rgbaImage(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF}); }

// The rows below fill this by position, so a field added or moved here shifts the meaning of all
// the values after it.
struct Placement {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    // The texture is 2 x 2, so a scale of 20 gives a 40 x 40 area with quadrants of 20 pixels. A
    // negative scale mirrors around the anchor, which leaves the covered area unchanged when the
    // anchor is the middle.
    float scaleX, scaleY;
    bool flipX, flipY;
    // Degrees, clockwise.
    float rotation;
    // The colours at the centres of the drawn quadrants, window pixels counted from the bottom
    // left: top left, top right, bottom left, bottom right of the area [x0, x0 + 40) x [y0, y0 + 40).
    int x0, y0;
    uint32_t tl, tr, bl, br;
};

class SpriteOnScreen : public rendertest::WindowFixture, public ::testing::WithParamInterface<Placement> {};

TEST_P(SpriteOnScreen, PixelsLandWherePositionAnchorScaleFlipsAndRotationPutThem)
{
    const Placement& p = GetParam();
    writePng("quadrants.png", quadrants());
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("quadrants.png");
    ASSERT_NE(sprite, nullptr);
    // Nearest-texel sampling keeps the four enlarged texels flat. Linear filtering would mix
    // neighbouring colours and break the exact comparisons below.
    sprite->getTexture()->setAliasTexParameters();
    sprite->setPosition(p.position);
    sprite->setAnchorPoint(p.anchor);
    sprite->setScale(p.scaleX, p.scaleY);
    sprite->setFlippedX(p.flipX);
    sprite->setFlippedY(p.flipY);
    sprite->setRotation(p.rotation);
    scene->addChild(sprite);
    runFrames(scene, 2);

    const swtest::Screenshot shot = screenshot();
    ASSERT_EQ(shot.width, kWidth);
    // Offsets 10 and 30 are the middles of the 20-pixel quadrants. For middleAnchor the area
    // starts at 80 - 0.5 * 40 = 60 and 60 - 20 = 40, so the top left colour is read at (70, 70).
    EXPECT_EQ(shot.at(p.x0 + 10, p.y0 + 30), p.tl);
    EXPECT_EQ(shot.at(p.x0 + 30, p.y0 + 30), p.tr);
    EXPECT_EQ(shot.at(p.x0 + 10, p.y0 + 10), p.bl);
    EXPECT_EQ(shot.at(p.x0 + 30, p.y0 + 10), p.br);
    // Nothing outside the sprite's area.
    EXPECT_EQ(shot.at(p.x0 - 3, p.y0 + 20), BLACK);
    // The area ends at offset 39, so 43 and -3 lie just clear of its edges. A new row needs that
    // margin inside the 160 x 120 window: topRightAnchor reaches 110 + 43 = 153 and 70 + 43 = 113.
    EXPECT_EQ(shot.at(p.x0 + 43, p.y0 + 20), BLACK);
    EXPECT_EQ(shot.at(p.x0 + 20, p.y0 - 3), BLACK);
    EXPECT_EQ(shot.at(p.x0 + 20, p.y0 + 43), BLACK);
}

// The name of each row becomes part of the test name, where GoogleTest accepts only letters,
// digits and underscores. Flips and negative scales both mirror, so flipXWithNegativeScale cancels
// out and shows the unflipped colours.
INSTANTIATE_TEST_SUITE_P(
    Placements, SpriteOnScreen,
    ::testing::Values(
        Placement{"middleAnchor", {80, 60}, {0.5f, 0.5f}, 20, 20, false, false, 0, 60, 40, RED, GREEN, BLUE, WHITE},
        Placement{"bottomLeftAnchor", {10, 20}, {0, 0}, 20, 20, false, false, 0, 10, 20, RED, GREEN, BLUE, WHITE},
        Placement{"topRightAnchor", {150, 110}, {1, 1}, 20, 20, false, false, 0, 110, 70, RED, GREEN, BLUE, WHITE},
        Placement{"flippedX", {80, 60}, {0.5f, 0.5f}, 20, 20, true, false, 0, 60, 40, GREEN, RED, WHITE, BLUE},
        Placement{"flippedY", {80, 60}, {0.5f, 0.5f}, 20, 20, false, true, 0, 60, 40, BLUE, WHITE, RED, GREEN},
        Placement{"negativeScaleX", {80, 60}, {0.5f, 0.5f}, -20, 20, false, false, 0, 60, 40, GREEN, RED, WHITE, BLUE},
        Placement{"negativeScaleBoth", {80, 60}, {0.5f, 0.5f}, -20, -20, false, false, 0, 60, 40, WHITE, BLUE, GREEN,
                  RED},
        Placement{"flipXWithNegativeScale", {80, 60}, {0.5f, 0.5f}, -20, 20, true, false, 0, 60, 40, RED, GREEN, BLUE,
                  WHITE},
        // Clockwise: the top-left quadrant goes to the top right.
        Placement{"rotated90", {80, 60}, {0.5f, 0.5f}, 20, 20, false, false, 90, 60, 40, BLUE, RED, WHITE, GREEN}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

using SpriteDrawing = rendertest::WindowFixture;

TEST_F(SpriteDrawing, ChildrenDrawUnderTheirParentsTransformAndColourTintsTheTexture)
{
    // Tinting multiplies the texel by the node's colour, so a white texel shows that colour
    // unchanged.
    writePng("white.png", rgbaImage(1, 1, {0xFFFFFFFF}));
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    parent->setPosition(Vec2(100, 50));
    parent->setScale(2.0f);
    Sprite* child = Sprite::create("white.png");
    ASSERT_NE(child, nullptr);
    child->setAnchorPoint(Vec2(0, 0));
    child->setPosition(Vec2(5, 5));  // parent space: world (110, 60)
    child->setScale(10.0f);          // 20 x 20 pixels in the world
    child->setColor(Color3B(255, 0, 0));
    parent->addChild(child);
    scene->addChild(parent);
    runFrames(scene, 2);

    const swtest::Screenshot shot = screenshot();
    // The child covers x 110 to 129 and y 60 to 79: the first two probes are inside near opposite
    // corners, the next two just outside on the right and left.
    EXPECT_EQ(shot.at(111, 61), RED);
    EXPECT_EQ(shot.at(129, 79), RED);
    EXPECT_EQ(shot.at(131, 70), BLACK);
    EXPECT_EQ(shot.at(108, 70), BLACK);
    // The far corner of the 1 x 1 child: 1 * 10 + 5 = 15 in the parent, then 15 * 2 + 100 = 130
    // and 15 * 2 + 50 = 80.
    EXPECT_EQ(child->convertToWorldSpace(Vec2(1, 1)), Vec2(130, 80));
    // The way back: ((120 - 100) / 2 - 5) / 10 = 0.5, the middle of the child.
    const Vec2 inChild = child->convertToNodeSpace(Vec2(120, 70));
    EXPECT_NEAR(inChild.x, 0.5f, 1e-5f);
    EXPECT_NEAR(inChild.y, 0.5f, 1e-5f);

    // Half opacity blends with the black behind it.
    child->setOpacity(128);
    // With no scene given, the running one is drawn again; without this frame the screenshot would
    // still show full opacity.
    runFrames(nullptr, 1);
    const uint32_t blended = screenshot().at(120, 70);
    // Red is 255 * 128 / 255 = 128 over black, with 2 allowed for rounding; green and blue must
    // stay exactly 0.
    EXPECT_NEAR(static_cast<int>(blended >> 16), 128, 2);
    EXPECT_EQ(blended & 0xFFFF, 0u);
}

TEST_F(SpriteDrawing, DrawNodeFollowsItsNodesScale)
{
    Scene* scene = Scene::create();
    DrawNode* rect = DrawNode::create();
    rect->drawSolidRect(Vec2(0, 0), Vec2(10, 10), Color4F(0, 0, 1, 1));
    rect->setPosition(Vec2(20, 20));
    rect->setScale(3.0f, -2.0f);  // covers x 20..50, y 0..20
    scene->addChild(rect);
    runFrames(scene, 2);
    const swtest::Screenshot shot = screenshot();
    // This point is covered only if both scales apply, since the unscaled rect would span 20..30
    // on both axes.
    EXPECT_EQ(shot.at(48, 2), BLUE);
    EXPECT_EQ(shot.at(48, 22), BLACK);
    EXPECT_EQ(shot.at(52, 10), BLACK);
}

// ---- quads and frames, no drawing needed -----------------------------------------------------

using SpriteQuad = rendertest::WindowFixture;

// v grows downwards from the top row of the image, so the top corners of an unturned frame have
// the smaller v.
void expectTex(const V3F_C4B_T2F& v, float u, float t)
{
    EXPECT_FLOAT_EQ(v.texCoords.u, u);
    EXPECT_FLOAT_EQ(v.texCoords.v, t);
}

TEST_F(SpriteQuad, AFrameCutFromASheetGivesTheEngineCornersAndTextureCoordinates)
{
    writePng("sheet.png", rgbaImage(8, 4, std::vector<uint32_t>(32, 0xFFFFFFFF)));
    SpriteFrame* frame = SpriteFrame::create("sheet.png", Rect(2, 1, 4, 2));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getTexture(), nullptr);
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 8);
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), frame);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    const V3F_C4B_T2F_Quad& q = sprite->getQuad();
    EXPECT_EQ(q.bl.vertices, Vec3(0, 0, 0));
    EXPECT_EQ(q.br.vertices, Vec3(4, 0, 0));
    EXPECT_EQ(q.tl.vertices, Vec3(0, 2, 0));
    EXPECT_EQ(q.tr.vertices, Vec3(4, 2, 0));
    // The rect spans x 2..6 of 8 and y 1..3 of 4, which gives 0.25..0.75 on both axes.
    expectTex(q.tl, 0.25f, 0.25f);
    expectTex(q.tr, 0.75f, 0.25f);
    expectTex(q.bl, 0.25f, 0.75f);
    expectTex(q.br, 0.75f, 0.75f);
    EXPECT_EQ(q.tl.colors, Color4B(255, 255, 255, 255));

    sprite->setFlippedX(true);
    // Flipping in x exchanges u between left and right and leaves v alone: the top left corner now
    // has the u that the top right had.
    expectTex(sprite->getQuad().tl, 0.75f, 0.25f);
    expectTex(sprite->getQuad().br, 0.25f, 0.75f);
    sprite->setOpacity(100);
    sprite->setColor(Color3B(1, 2, 3));
    // Opacity goes into the alpha of the vertex colour; red, green and blue are not multiplied by
    // it.
    EXPECT_EQ(sprite->getQuad().br.colors, Color4B(1, 2, 3, 100));

    // Stored turned in the sheet: a 2 x 4 region shows as 4 x 2.
    SpriteFrame* turned = SpriteFrame::create("sheet.png", Rect(2, 0, 4, 2), true, Vec2::ZERO, Size(4, 2));
    Sprite* rotated = Sprite::createWithSpriteFrame(turned);
    ASSERT_NE(rotated, nullptr);
    // The turned region spans x 2..4 of 8 and y 0..4 of 4, so u is 0.25..0.5 and v 0..1. The
    // sprite's bottom edge, from left to right, runs down the left edge of that region.
    expectTex(rotated->getQuad().bl, 0.25f, 0.0f);
    expectTex(rotated->getQuad().br, 0.25f, 1.0f);
    expectTex(rotated->getQuad().tl, 0.5f, 0.0f);
    expectTex(rotated->getQuad().tr, 0.5f, 1.0f);

    // A trimmed frame: offset from the centre and the untrimmed size.
    SpriteFrame* trimmed = SpriteFrame::create("sheet.png", Rect(0, 0, 2, 2), false, Vec2(1, -1), Size(6, 6));
    Sprite* t = Sprite::createWithSpriteFrame(trimmed);
    EXPECT_EQ(t->getContentSize(), Size(6, 6));
    // The 2 x 2 quad is centred in 6 x 6 and then moved by the offset: (6 - 2) / 2 + 1 = 3 and (6
    // - 2) / 2 - 1 = 1.
    EXPECT_EQ(t->getQuad().bl.vertices, Vec3(3, 1, 0));
}

TEST_F(SpriteQuad, ContentScaleFactorMakesPointsOfPixels)
{
    writePng("sheet.png", rgbaImage(8, 4, std::vector<uint32_t>(32, 0xFFFFFFFF)));
    Director::getInstance()->setContentScaleFactor(2.0f);
    Sprite* sprite = Sprite::create("sheet.png");
    SpriteFrame* frame = SpriteFrame::create("sheet.png", Rect(2, 2, 4, 2));
    // Put back before the first ASSERT, which could leave the test early with the director still
    // at 2. The point sizes checked below were fixed when the objects were created.
    Director::getInstance()->setContentScaleFactor(1.0f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    EXPECT_EQ(sprite->getTexture()->getContentSizeInPixels(), Size(8, 4));
    expectTex(sprite->getQuad().tr, 1.0f, 0.0f);
    // Pixels divided by the factor of 2; the pixel rect keeps the numbers it was given.
    EXPECT_EQ(frame->getRect(), Rect(1, 1, 2, 1));
    EXPECT_EQ(frame->getRectInPixels(), Rect(2, 2, 4, 2));
}

TEST_F(SpriteQuad, MissingFilesAndNullFramesGiveNoSprite)
{
    EXPECT_EQ(Sprite::create("no-such.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    // Making a frame succeeds even without its file; the missing texture shows only in getTexture.
    SpriteFrame* frame = SpriteFrame::create("no-such.png", Rect(0, 0, 4, 4));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), nullptr);
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);  // as the engine: a sprite without texture
    EXPECT_EQ(sprite->getTexture(), nullptr);
}

TEST_F(SpriteQuad, TheTextureCacheKeepsOneTexturePerFile)
{
    writePng("a.png", rgbaImage(1, 1, {0x11223344}));
    TextureCache* cache = Director::getInstance()->getTextureCache();
    Texture2D* first = cache->addImage("a.png");
    ASSERT_NE(first, nullptr);
    // The short name and the absolute path reach the same entry, so one file is never loaded twice
    // under two spellings here.
    EXPECT_EQ(cache->addImage(dir().path() + "/a.png"), first);
    EXPECT_EQ(cache->getTextureForKey("a.png"), first);
    EXPECT_NE(first->getName(), 0u);
    EXPECT_TRUE(glIsTexture(first->getName()));
    // Holds the texture past its removal from the cache; the count of 1 below is then this
    // reference alone.
    first->retain();
    cache->removeTextureForKey("a.png");
    EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();

    Image* image = new Image();
    ASSERT_TRUE(image->initWithImageFile("a.png"));
    Texture2D* keyed = cache->addImage(image, "my-key");
    image->release();
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->getTextureForKey("my-key"), keyed);
    // The texture may be gone after this call, so only the key is looked up afterwards.
    cache->removeTexture(keyed);
    EXPECT_EQ(cache->getTextureForKey("my-key"), nullptr);
}

}  // namespace

namespace {

TEST_F(SpriteQuad, TextureUpdatesReplaceABlockAndRefuseOneOutside)
{
    std::vector<unsigned char> pixels(4 * 2 * 4, 0x11);
    Texture2D* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()),
                                      Texture2D::PixelFormat::RGBA8888, 4, 2, Size(4, 2)));
    // 4 x 2 pixels of 4 bytes need 32 bytes, so 31 is one too few.
    EXPECT_FALSE(texture->initWithData(pixels.data(), 31, Texture2D::PixelFormat::RGBA8888, 4, 2, Size(4, 2)));
    ASSERT_NE(texture->getName(), 0u);  // the refused call left the texture as it was
    const unsigned char block[2 * 4] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Columns 2 and 3 of the lower row: 2 + 2 = 4 just reaches the right edge, while starting at 3
    // would end at 5 and is refused.
    EXPECT_TRUE(texture->updateWithData(block, 2, 1, 2, 1));
    EXPECT_FALSE(texture->updateWithData(block, 3, 1, 2, 1));
    EXPECT_FALSE(texture->updateWithData(block, 0, -1, 2, 1));
    EXPECT_FALSE(texture->updateWithData(nullptr, 0, 0, 1, 1));

    std::vector<unsigned char> back(pixels.size());
    glBindTexture(GL_TEXTURE_2D, texture->getName());
    // Rows come back without padding, matching a buffer of exactly 32 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    std::vector<unsigned char> expected = pixels;
    // The block starts at byte (1 * 4 + 2) * 4 = 24 and fills the last 8 bytes. Comparing the
    // whole image also shows that the refused updates wrote nothing.
    std::copy(block, block + 8, expected.begin() + (1 * 4 + 2) * 4);
    EXPECT_EQ(back, expected);
    texture->release();
}

}  // namespace
