// RenderTexture on a framebuffer object: drawing into it, the bindings it restores, saving.
#include <GL/glew.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "renderer_fixture.h"

USING_NS_CC;
using rendertest::rgbaImage;

namespace {

using RenderTextureTest = rendertest::WindowFixture;

GLint boundFramebuffer()
{
    GLint fbo = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    return fbo;
}

// A 4 x 2 render texture holding the 2 x 2 quadrant image at its left: red, green on top; blue,
// white below; the right half transparent.
RenderTexture* drawnTarget()
{
    RenderTexture* rt = RenderTexture::create(4, 2);
    if (!rt) return nullptr;
    Sprite* sprite = Sprite::create("quadrants.png");
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 0));
    rt->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    rt->end();
    return rt;
}

TEST_F(RenderTextureTest, EndRestoresThePreviousFramebufferAndViewport)
{
    writePng("quadrants.png", rgbaImage(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF}));
    // Another framebuffer bound before: the render texture must hand it back.
    GLuint outer = 0, outerTexture = 0;
    glGenTextures(1, &outerTexture);
    glBindTexture(GL_TEXTURE_2D, outerTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &outer);
    glBindFramebuffer(GL_FRAMEBUFFER, outer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, outerTexture, 0);
    glViewport(3, 4, 11, 12);

    RenderTexture* rt = drawnTarget();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(boundFramebuffer(), static_cast<GLint>(outer));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{3, 4, 11, 12}));

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &outer);
    glDeleteTextures(1, &outerTexture);

    // What was drawn, upright.
    Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 4);
    const unsigned char* d = image->getData();
    auto px = [d](int x, int y) {
        const unsigned char* p = d + (y * 4 + x) * 4;
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    };
    EXPECT_EQ(px(0, 0), 0xFF0000FFu);
    EXPECT_EQ(px(1, 0), 0x00FF00FFu);
    EXPECT_EQ(px(0, 1), 0x0000FFFFu);
    EXPECT_EQ(px(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(px(3, 0), 0u);
    image->release();
    EXPECT_EQ(rt->getSprite()->getTexture()->getPixelsWide(), 4);
    EXPECT_TRUE(rt->getSprite()->isFlippedY());
}

// A size whose pixel count, times the content scale, an int cannot hold gives no render texture.
TEST_F(RenderTextureTest, SizesPastTheIntRangeInPixelsAreRefused)
{
    EXPECT_EQ(RenderTexture::create(INT_MAX, 2), nullptr);
    EXPECT_EQ(RenderTexture::create(2, INT_MAX - 64), nullptr);
    Director::getInstance()->setContentScaleFactor(2.0f);
    EXPECT_EQ(RenderTexture::create((1 << 30) + 8, 2), nullptr);
    RenderTexture* small = RenderTexture::create(2, 3);
    Director::getInstance()->setContentScaleFactor(1.0f);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getSprite()->getTexture()->getPixelsHigh(), 6);
}

TEST_F(RenderTextureTest, SaveToFileWritesAnUprightPngOnALaterFrameAndThenCallsBack)
{
    writePng("quadrants.png", rgbaImage(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF}));
    runFrames(Scene::create(), 1);
    RenderTexture* rt = drawnTarget();
    ASSERT_NE(rt, nullptr);
    int calls = 0;
    std::string savedPath;
    RenderTexture* calledWith = nullptr;
    ASSERT_TRUE(rt->saveToFile("shots/out.png", true, [&](RenderTexture* r, const std::string& path) {
        ++calls;
        calledWith = r;
        savedPath = path;
    }));
    EXPECT_EQ(calls, 0);  // not before the next frame
    runFrames(nullptr, 2);  // the autorelease pool lets go of rt; the save keeps it alive
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledWith, rt);
    const std::string expected = FileUtils::getInstance()->getWritablePath() + "shots/out.png";
    EXPECT_EQ(savedPath, expected);
    auto png = swtest::decodePngFile(expected);
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->width, 4);
    ASSERT_EQ(png->height, 2);
    const std::vector<uint8_t> topLeft(png->data.begin(), png->data.begin() + 4);
    EXPECT_EQ(topLeft, (std::vector<uint8_t>{0xFF, 0, 0, 0xFF}));
    const std::vector<uint8_t> bottomLeft(png->data.begin() + 16, png->data.begin() + 20);
    EXPECT_EQ(bottomLeft, (std::vector<uint8_t>{0, 0, 0xFF, 0xFF}));
    EXPECT_EQ(png->data[3 * 4 + 3], 0);  // the transparent half stays transparent (isRGBA)
}

TEST_F(RenderTextureTest, NamesOutsideTheWritablePathAreRefused)
{
    RenderTexture* rt = RenderTexture::create(2, 2);
    ASSERT_NE(rt, nullptr);
    for (const char* name : {"", "/tmp/abs.png", "../up.png", "a/../../up.png", "a\\..\\up.png", "..", "C:/x.png"}) {
        EXPECT_FALSE(rt->saveToFile(name, true, [](RenderTexture*, const std::string&) { FAIL(); })) << name;
    }
    EXPECT_FALSE(rt->saveToFile("pic.jpg", true));  // no JPEG writer in this build
    // Dots inside a name are fine.
    EXPECT_TRUE(rt->saveToFile("a..b/..c.png", true));
    runFrames(Scene::create(), 2);
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->getWritablePath() + "a..b/..c.png"));
}

// A name without ".png" still gets the PNG it was promised; a file that cannot be written (the
// name is a folder) is never reported as saved, and the save lets go of everything it held.
TEST_F(RenderTextureTest, TheCallbackHearsOnlyOfAWrittenPngWhateverTheName)
{
    const std::string writable = FileUtils::getInstance()->getWritablePath();
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(writable + "taken"));
    const struct {
        const char* name;
        bool written;
    } cases[] = {{"shot", true}, {"shots/qr42.PNG", true}, {"shot.bmp", true}, {"taken", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTexture* rt = RenderTexture::create(3, 2);
        ASSERT_NE(rt, nullptr);
        rt->retain();
        auto held = std::make_shared<int>(0);  // lives as long as the callback does
        std::vector<std::string> calls;
        ASSERT_TRUE(rt->saveToFile(c.name, true, [&calls, held](RenderTexture*, const std::string& path) {
            calls.push_back(path);
        }));
        runFrames(Scene::create(), 2);
        EXPECT_EQ(calls, c.written ? std::vector<std::string>{writable + c.name} : std::vector<std::string>{});
        EXPECT_EQ(held.use_count(), 1) << "the callback is gone";
        EXPECT_EQ(rt->getReferenceCount(), 1u);
        rt->release();
        if (c.written) {
            const auto png = swtest::decodePngFile(writable + c.name);
            ASSERT_TRUE(png.has_value());
            EXPECT_EQ(png->width, 3);
        }
    }
}

TEST_F(RenderTextureTest, ASaveStillPendingWhenTheDirectorEndsReleasesItsTarget)
{
    RenderTexture* rt = RenderTexture::create(2, 2);
    ASSERT_NE(rt, nullptr);
    rt->retain();
    bool called = false;
    ASSERT_TRUE(rt->saveToFile("late.png", true, [&](RenderTexture*, const std::string&) { called = true; }));
    EXPECT_EQ(rt->getReferenceCount(), 3u);  // ours, the pool's, the save's
    Director::getInstance()->end();
    Director::getInstance()->mainLoop();  // purges: the save is dropped
    EXPECT_FALSE(called);
    EXPECT_EQ(rt->getReferenceCount(), 1u);
    rt->release();
}

}  // namespace
