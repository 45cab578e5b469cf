// ZBNative, ZbSpriteUtil and ZBSpriteTiled on real GL (Mesa) in a window under Xvfb.
#include <GL/glew.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "ZBNative.h"
#include "ZBSpriteTiled.h"
#include "ZbSpriteUtil.h"
#include "cocos2d/test_seams.h"
#include "renderer_fixture.h"

USING_NS_CC;
using rendertest::rgbaImage;

namespace {

// 4 x 2, a distinct colour per pixel; the top row first.
const std::vector<uint32_t> kDistinct = {0x01020304, 0x11121314, 0x21222324, 0x31323334,
                                         0x41424344, 0x51525354, 0x61626364, 0x71727374};

Color4B colour(uint32_t rgba) { return Color4B(rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF); }

class Pixels : public rendertest::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped()) return;
        writePng("distinct.png", rgbaImage(4, 2, kDistinct));
        // Opaque where 'X', fully transparent where '.', alpha 1 where 'a':
        //   X . X a
        //   . X . .
        const uint32_t X = 0xFF8000FF, o = 0x00000000, a = 0x80808001;
        writePng("mask.png", rgbaImage(4, 2, {X, o, X, a, o, X, o, o}));
        // A sheet 8 x 4 whose frame (4, 2, 4, 2) holds the mask; the rest opaque.
        std::vector<uint32_t> sheet(32, 0x00FF00FF);
        const uint32_t mask[8] = {X, o, X, a, o, X, o, o};
        for (int i = 0; i < 8; ++i) sheet[(2 + i / 4) * 8 + 4 + i % 4] = mask[i];
        writePng("sheet.png", rgbaImage(8, 4, sheet));
    }

    Image* image(const char* name)
    {
        auto* img = new Image();
        img->autorelease();
        EXPECT_TRUE(img->initWithImageFile(name));
        return img;
    }
};

TEST_F(Pixels, ImageColourAtAPointCountsYUpFromTheBottom)
{
    Image* img = image("distinct.png");
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vec2 point;
        Color4B expected;
    } cases[] = {
        {{1, 2}, colour(kDistinct[1])},       // row 0 (the top), column 1
        {{1, 1}, colour(kDistinct[5])},       // row 1 (the bottom)
        {{1, 0}, Color4B(0, 0, 0, 0)},        // row 2: outside
        {{1.9f, 1.5f}, colour(kDistinct[1])},  // truncated: row 0, column 1
        {{-0.5f, 1}, colour(kDistinct[4])},   // -1 < x < 0 truncates to column 0
        {{3.99f, 2}, colour(kDistinct[3])},
        {{4, 2}, Color4B(0, 0, 0, 0)},
        {{-1, 2}, Color4B(0, 0, 0, 0)},
        {{1, 2.5f}, colour(kDistinct[1])},    // row 2 - 2.5 = -0.5 truncates to 0
        {{nan, 1}, Color4B(0, 0, 0, 0)},
        {{1, nan}, Color4B(0, 0, 0, 0)},
        {{inf, 1}, Color4B(0, 0, 0, 0)},
        {{1e30f, 1}, Color4B(0, 0, 0, 0)},
        {{-1e30f, 1}, Color4B(0, 0, 0, 0)},
        {{1, -1e30f}, Color4B(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(ZbSpriteUtil::getImageColorOfPos(img, c.point), c.expected);
    }
    EXPECT_EQ(ZbSpriteUtil::getImageColorOfPos(nullptr, Vec2(1, 1)), Color4B(0, 0, 0, 0));

    // Three bytes a pixel: not read as 32-bit pixels.
    swtest::Pixels rgb;
    rgb.width = 4;
    rgb.height = 2;
    rgb.channels = 3;
    rgb.data.assign(24, 0x7F);
    writePng("rgb.png", rgb);
    EXPECT_EQ(ZbSpriteUtil::getImageColorOfPos(image("rgb.png"), Vec2(0, 1)), Color4B(0, 0, 0, 0));
}

GLint boundFramebuffer()
{
    GLint fbo = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    return fbo;
}

TEST_F(Pixels, ReadPixelReadsTheTextureAndRestoresTheFramebufferBinding)
{
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage("distinct.png");
    ASSERT_NE(texture, nullptr);
    GLuint outer = 0;
    glGenFramebuffers(1, &outer);
    glBindFramebuffer(GL_FRAMEBUFFER, outer);  // whatever was bound comes back

    seams::LogCapture log;
    for (int i = 0; i < 8; ++i) {
        // x, y in GL's order from the texture's first row: the image's top row.
        EXPECT_EQ(ZBNative::readPixel(texture->getName(), i % 4, i / 4), colour(kDistinct[i])) << i;
        EXPECT_EQ(boundFramebuffer(), static_cast<GLint>(outer));
    }
    EXPECT_TRUE(log.lines().empty());

    GLint pack = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
    EXPECT_EQ(pack, 1);

    // A name that is no texture, none, and a texture without an image (GL cannot draw into it):
    // nothing read, the error logged, the binding restored.
    GLuint imageless = 0;
    glGenTextures(1, &imageless);
    glBindTexture(GL_TEXTURE_2D, imageless);
    glBindTexture(GL_TEXTURE_2D, 0);
    const struct {
        GLuint name;
        const char* error;
    } failures[] = {{987654u, "0x0502"}, {0u, "0x0506"}, {imageless, "0x0506"}};
    for (const auto& f : failures) {
        seams::LogCapture failLog;
        EXPECT_EQ(ZBNative::readPixel(f.name, 0, 0), Color4B(0, 0, 0, 0)) << f.name;
        EXPECT_EQ(boundFramebuffer(), static_cast<GLint>(outer));
        ASSERT_EQ(failLog.lines().size(), 1u) << f.name;
        const std::string line = failLog.lines()[0];
        EXPECT_EQ(line.rfind(std::string("OpenGL error ") + f.error + " in ", 0), 0u) << line;
        EXPECT_NE(line.find("ZBNative.cpp cocos2d::ZBNative::readPixel "), std::string::npos) << line;
    }
    glDeleteTextures(1, &imageless);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &outer);
}

TEST_F(Pixels, ObjectIdentityIsTheFullAddress)
{
    Node* node = Node::create();
    const long address = static_cast<long>(reinterpret_cast<std::intptr_t>(node));
    EXPECT_EQ(ZBNative::ref2long(node), address);
    EXPECT_EQ(ZbSpriteUtil::getPoint(node), address);
    EXPECT_EQ(ZBNative::ref2long(nullptr), 0);
    EXPECT_EQ(ZbSpriteUtil::getPoint(nullptr), 0);
}

struct Hit {
    Vec2 point;
    bool selected;
};

// The mask, in frame coordinates (y up from the bottom): the top row is y in [1, 2).
const Hit kMaskHits[] = {
    {{0.5f, 1.5f}, true},  {{1.5f, 1.5f}, false}, {{2, 1}, true},      {{3.5f, 1.5f}, true},  // alpha 1 counts
    {{0, 0}, false},       {{1.9f, 0.1f}, true},  {{2.5f, 0.5f}, false}, {{3, 0}, false},
    {{-0.5f, 1.5f}, true},  // truncates to column 0
    {{4, 1}, false},       {{0, 2}, false},       {{-1, 1}, false},     {{0, -1}, false},
    {{std::numeric_limits<float>::quiet_NaN(), 1}, false}, {{1e30f, 1e30f}, false},
};

void expectHits(Sprite* sprite)
{
    for (const Hit& h : kMaskHits) {
        EXPECT_EQ(ZbSpriteUtil::isSelected(sprite, h.point), h.selected) << h.point.x << ", " << h.point.y;
    }
}

TEST_F(Pixels, IsSelectedTestsTheFramesPixelWhateverTheSpritesFlipsScaleColourAndOpacity)
{
    Sprite* whole = Sprite::create("mask.png");
    ASSERT_NE(whole, nullptr);
    {
        SCOPED_TRACE("whole image");
        expectHits(whole);
    }
    whole->setFlippedX(true);
    whole->setFlippedY(true);
    whole->setScale(-3.0f, 0.25f);
    whole->setRotation(33);
    whole->setPosition(Vec2(70, 12));
    whole->setColor(Color3B(0, 0, 0));
    whole->setOpacity(0);
    {
        SCOPED_TRACE("flipped, scaled, black, transparent");
        expectHits(whole);
    }

    SpriteFrame* frame = SpriteFrame::create("sheet.png", Rect(4, 2, 4, 2));
    Sprite* cut = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(cut, nullptr);
    cut->setFlippedX(true);
    {
        SCOPED_TRACE("frame cut from a sheet");
        expectHits(cut);
    }
    const int pooled = static_cast<int>(whole->getReferenceCount());
    ZbSpriteUtil::isSelected(whole, Vec2(0, 1));
    EXPECT_EQ(static_cast<int>(whole->getReferenceCount()), pooled);
}

TEST_F(Pixels, IsSelectedIsFalseWithoutSpriteTextureOrSize)
{
    EXPECT_FALSE(ZbSpriteUtil::isSelected(nullptr, Vec2(0, 0)));
    Sprite* noTexture = Sprite::createWithSpriteFrame(SpriteFrame::create("no-such.png", Rect(0, 0, 4, 4)));
    ASSERT_NE(noTexture, nullptr);
    EXPECT_FALSE(ZbSpriteUtil::isSelected(noTexture, Vec2(1, 1)));
    Sprite* empty = Sprite::createWithSpriteFrame(SpriteFrame::create("mask.png", Rect(0, 0, 0, 0)));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(ZbSpriteUtil::isSelected(empty, Vec2(0, 0)));
    EXPECT_FALSE(ZbSpriteUtil::isSelected(Sprite::create(), Vec2(0, 0)));
    // A frame larger than an int can count (a tile width of 1e30 on a map, say), or not a number.
    for (const Rect& rect : {Rect(0, 0, 1e30f, 4), Rect(0, 0, 4, 3e9f), Rect(0, 0, NAN, 4)}) {
        Sprite* huge = Sprite::createWithSpriteFrame(SpriteFrame::create("mask.png", rect));
        ASSERT_NE(huge, nullptr);
        EXPECT_FALSE(ZbSpriteUtil::isSelected(huge, Vec2(0, 1))) << rect.size.width << " x " << rect.size.height;
    }
    // Under a frame of its own the director's framebuffer is untouched.
    Sprite* whole = Sprite::create("mask.png");
    EXPECT_TRUE(ZbSpriteUtil::isSelected(whole, Vec2(0, 1)));
    EXPECT_EQ(boundFramebuffer(), 0);
}

TEST_F(Pixels, TiledSpriteDrawsWithTheSpritesOwnTextureCoordinates)
{
    EXPECT_EQ(ZBSpriteTiled::createWithSpriteFrame(nullptr), nullptr);
    SpriteFrame* frame = SpriteFrame::create("sheet.png", Rect(4, 2, 4, 2));
    ZBSpriteTiled* tiled = ZBSpriteTiled::createWithSpriteFrame(frame);
    ASSERT_NE(tiled, nullptr);
    Sprite* plain = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(tiled->getContentSize(), plain->getContentSize());
    const V3F_C4B_T2F_Quad& a = tiled->getQuad();
    const V3F_C4B_T2F_Quad& b = plain->getQuad();
    for (auto corner : {&V3F_C4B_T2F_Quad::tl, &V3F_C4B_T2F_Quad::bl, &V3F_C4B_T2F_Quad::tr, &V3F_C4B_T2F_Quad::br}) {
        EXPECT_EQ((a.*corner).texCoords, (b.*corner).texCoords);
        EXPECT_EQ((a.*corner).vertices, (b.*corner).vertices);
    }
    tiled->setFlippedY(true);  // the sprite's own computation again
    plain->setFlippedY(true);
    EXPECT_EQ(tiled->getQuad().tl.texCoords, plain->getQuad().tl.texCoords);
    // It hit-tests as its frame.
    EXPECT_TRUE(ZbSpriteUtil::isSelected(tiled, Vec2(0, 1)));
    EXPECT_FALSE(ZbSpriteUtil::isSelected(tiled, Vec2(1, 1)));

    // The inset computation nothing calls: half a texel inside on every side.
    tiled->setFlippedY(false);
    tiled->setTextureCoords(Rect(4, 2, 4, 2));
    EXPECT_FLOAT_EQ(tiled->getQuad().tl.texCoords.u, 9.0f / 16.0f);
    EXPECT_FLOAT_EQ(tiled->getQuad().tl.texCoords.v, 5.0f / 8.0f);
    EXPECT_FLOAT_EQ(tiled->getQuad().br.texCoords.u, 9.0f / 16.0f + 6.0f / 16.0f);
    EXPECT_FLOAT_EQ(tiled->getQuad().br.texCoords.v, 5.0f / 8.0f + 2.0f / 8.0f);
}

}  // namespace
