#include <GL/glew.h>

#include "renderer_fixture.h"

#include <cstdlib>

#include "xvfb_server.h"

USING_NS_CC;

namespace rendertest {

swtest::Pixels rgbaImage(int width, int height, const std::vector<uint32_t>& rgbaValues)
{
    swtest::Pixels p;
    p.width = width;
    p.height = height;
    for (uint32_t v : rgbaValues) {
        p.data.push_back(static_cast<uint8_t>(v >> 24));
        p.data.push_back(static_cast<uint8_t>(v >> 16));
        p.data.push_back(static_cast<uint8_t>(v >> 8));
        p.data.push_back(static_cast<uint8_t>(v));
    }
    return p;
}

std::string currentTestName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
}

namespace {

// An X server of the process's own: screenshots of a window that another test's window (in a
// parallel test process) covers on a shared server would read the other window.
bool privateDisplay()
{
    static swtest::XvfbServer server(96);
    static const bool started = server.started() && setenv("DISPLAY", server.display().c_str(), 1) == 0;
    return started;
}

}  // namespace

TestWindow::TestWindow(const std::string& title) : _title(title)
{
    if (!privateDisplay()) return;
    _view = GLViewImpl::createWithRect(_title, Rect(0, 0, kWidth, kHeight), 1.0f, false);
    if (!_view) return;
    Director::getInstance()->setOpenGLView(_view);
    FileUtils::getInstance()->addSearchPath(dir.path(), true);
    FileUtils::getInstance()->setWritablePath(dir.path() + "/writable/");
}

TestWindow::~TestWindow()
{
    if (!_view) return;
    Director::getInstance()->getTextureCache()->removeAllTextures();
    FileUtils::getInstance()->setSearchPaths({});
    FileUtils::getInstance()->purgeCachedEntries();
    // Ends the scene and the window (the next loop purges the director).
    Director::getInstance()->end();
    Director::getInstance()->mainLoop();
}

std::string TestWindow::writePng(const std::string& name, const swtest::Pixels& pixels)
{
    return dir.write(name, swtest::encodePng(pixels));
}

void TestWindow::runFrames(Scene* scene, int frames)
{
    Director* director = Director::getInstance();
    if (scene) {
        if (director->getRunningScene()) director->replaceScene(scene);
        else director->runWithScene(scene);
    }
    for (int i = 0; i < frames; ++i) {
        _view->pollEvents();
        director->mainLoop();
    }
}

swtest::Screenshot TestWindow::screenshot()
{
    swtest::XSession x;
    auto window = x.findWindow(_title, 5000);
    EXPECT_TRUE(window.has_value());
    if (!window) return {};
    // A frame drawn before the window was mapped is not on the screen: draw one more.
    runFrames(nullptr, 1);
    glFinish();
    auto shot = x.capture(*window);
    EXPECT_TRUE(shot.has_value());
    return shot ? *shot : swtest::Screenshot{};
}

void WindowFixture::SetUp()
{
    window = std::make_unique<TestWindow>("renderer test " + currentTestName());
    if (!window->open()) GTEST_SKIP() << "no X server to open a window on";
}

}  // namespace rendertest
