// A real GLFW window (under Xvfb): Application::run, the delegate's calls, drawing, ending.
#include <gtest/gtest.h>
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <windows.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>

#include "child_process.h"
#include "cocos2d.h"
#include "cocos2d/test_seams.h"

// Runs the engine in a real window and checks the delegate's calls, the pixels drawn and the ways
// a run ends. WindowTest opens the window and gives it to the director; RecordingApp notes the
// delegate calls and runs the test's own launch function. From there atFrame plants an action at a
// given frame, usually the one that ends the run. The director is shared by the process, so each
// window test has to see it ended before the next one starts.
USING_NS_CC;

namespace {

bool haveDisplay()
{
    // A variable that is set but empty counts as no display.
    const char* d = getenv("DISPLAY");
    return d && *d;
}

// Reads the pixel under its own origin from the frame being drawn (after what was drawn below it).
class PixelProbe : public Node {
public:
    static PixelProbe* create()
    {
        auto* p = new PixelProbe();
        p->autorelease();
        return p;
    }
    void draw() override
    {
        // The world position is used directly as a framebuffer pixel, which fits as long as the
        // window has zoom 1 and nothing scales the scene.
        const Vec2 at = convertToWorldSpace(Vec2::ZERO);
        glReadPixels(static_cast<GLint>(at.x), static_cast<GLint>(at.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        ++reads;
    }
    unsigned char rgba[4] = {0, 0, 0, 0};
    int reads = 0;
};

// The program's delegate, recording what the engine calls; `onFrame` runs once per frame.
class RecordingApp : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        calls.push_back("launch");
        Director::getInstance()->setAnimationInterval(1.0f / 120.0f);
        // Optional: a test that sets no function still gets its launch recorded.
        if (launch) launch();
        return launchResult;
    }
    void applicationDidEnterBackground() override
    {
        calls.push_back("background");
        // With the animation stopped the main loop no longer updates the scheduler, so atFrame
        // actions wait until the foreground call.
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override
    {
        calls.push_back("foreground");
        Director::getInstance()->startAnimation();
    }
    void initGLContextAttrs() override
    {
        calls.push_back("glattrs");
        GLContextAttrs attrs = {8, 8, 8, 8, 24, 8, 0};
        GLView::setGLContextAttrs(attrs);
    }
    std::vector<std::string> calls;
    std::function<void()> launch;
    bool launchResult = true;
};

// There is no TearDown to close the window. A test has to finish the director itself, through
// app.run or with end and one more mainLoop, or the view stays with the director.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the body may rely on view and
        // hwnd.
        if (!haveDisplay()) GTEST_SKIP() << "no X display (run under xvfb-run)";
        view = GLViewImpl::createWithRect("engine test", Rect(0, 0, 160, 120), 1.0f, false);
        ASSERT_NE(view, nullptr);
        Director::getInstance()->setOpenGLView(view);
        // Kept apart from the view, so that a test can still ask IsWindow after the view is gone.
        hwnd = view->getWin32Window();
    }
    GLViewImpl* view = nullptr;
    HWND hwnd = nullptr;
};

// Runs `fn` at frame `n` (counted from the first frame).
void atFrame(int n, std::function<void()> fn)
{
    // The address serves as the target for all these callbacks, and the growing number gives each
    // its own name, which keeps two of them in one test apart.
    static int key = 0;
    // Copies of the callback share this one counter; an int captured by value would be counted
    // separately in each copy.
    auto count = std::make_shared<int>(0);
    std::string name = "at-frame-" + std::to_string(++key);
    Director::getInstance()->getScheduler()->schedule(
        [count, n, fn](float) {
            // The count equals n in a single frame, so fn runs once although the callback stays
            // scheduled.
            if (++*count == n) fn();
        },
        &key, 0.0f, false, name);
}

}  // namespace

TEST_F(WindowTest, RunCallsTheDelegateInOrderAndEndsByDirectorEndWithExitCodeZero)
{
    RecordingApp app;
    // Earlier tests have already run frames on the same director, so the test compares a
    // difference.
    unsigned int framesBefore = Director::getInstance()->getTotalFrames();
    app.launch = [&] {
        EXPECT_EQ(Director::getInstance()->getWinSize(), Size(160, 120));
        Director::getInstance()->runWithScene(Scene::create());
        atFrame(3, [] { Director::getInstance()->end(); });  // the loop ends after this frame
    };
    view->retain();  // to look at it after the run

    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"glattrs", "launch"}));
    // The end is asked for during frame 3, that frame is still finished, and no fourth begins.
    EXPECT_EQ(Director::getInstance()->getTotalFrames() - framesBefore, 3u);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_TRUE(view->windowShouldClose());
    EXPECT_TRUE(IsWindow(hwnd));  // the window goes with the view's last reference
    view->release();
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WindowTest, DrawNodeColoursTheFramebuffer)
{
    RecordingApp app;
    // Both arrays start with values that the checks below reject, so a run that never reached the
    // copy in frame 3 would fail.
    unsigned char seen[4] = {0, 0, 0, 0};
    unsigned char outside[4] = {9, 9, 9, 9};
    app.launch = [&] {
        Scene* scene = Scene::create();
        DrawNode* rect = DrawNode::create();
        rect->setPosition(Vec2(10, 10));  // node space: the rect lands at 30..70 x 30..60
        rect->drawSolidRect(Vec2(20, 20), Vec2(60, 50), Color4F(0.0f, 1.0f, 0.0f, 1.0f));
        scene->addChild(rect);
        PixelProbe* inside = PixelProbe::create();
        // (40, 40) lies within the rect at 30..70 x 30..60, while (100, 100) lies outside it.
        inside->setPosition(Vec2(40, 40));
        PixelProbe* beside = PixelProbe::create();
        beside->setPosition(Vec2(100, 100));
        // Order 1 draws the probes after the rect, which has the default order; read earlier, the
        // pixel would not show it yet.
        scene->addChild(inside, 1);
        scene->addChild(beside, 1);
        Director::getInstance()->runWithScene(scene);
        // The nodes are captured as copied pointers because the launch function's locals are gone
        // by frame 3. The arrays belong to the test and may be captured by reference.
        atFrame(3, [&seen, &outside, inside, beside] {
            memcpy(seen, inside->rgba, 4);
            memcpy(outside, beside->rgba, 4);
            Director::getInstance()->end();
        });
    };
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 255);
    EXPECT_EQ(seen[2], 0);
    EXPECT_EQ(outside[1], 0);  // cleared to black
}

TEST_F(WindowTest, IconifyAndRestoreReachTheDelegateOnce)
{
    RecordingApp app;
    app.launch = [&] {
        // All four messages have to go out within one frame: the first stops the animation, so
        // without the restore in the same callback frame 3 would not come and the run would not
        // end.
        atFrame(2, [&] {
            SendMessageW(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
            SendMessageW(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);  // no second background
            SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(160, 120));
            SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(160, 120));  // a plain resize
        });
        atFrame(3, [] { Director::getInstance()->end(); });
    };
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"glattrs", "launch", "background", "foreground"}));
}

TEST_F(WindowTest, ClosingTheWindowEndsTheRun)
{
    RecordingApp app;
    // Nothing here calls end on the director; the close message alone has to finish the loop.
    app.launch = [&] { atFrame(2, [&] { SendMessageW(hwnd, WM_CLOSE, 0, 0); }); };
    EXPECT_EQ(app.run(), 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
}

TEST_F(WindowTest, ZoomResizesTheWindowToFrameTimesZoom)
{
    view->setFrameZoomFactor(1.5f);
    int w = 0, h = 0;
    // The window system applies the new size some time after the request. This polls up to 200
    // times with pauses of 10 ms, about two seconds, and stops early once the size is 160 x 1.5 by
    // 120 x 1.5.
    for (int i = 0; i < 200 && (w != 240 || h != 180); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        glfwPollEvents();
        glfwGetWindowSize(view->getWindow(), &w, &h);
    }
    EXPECT_EQ(w, 240);
    EXPECT_EQ(h, 180);
    EXPECT_FLOAT_EQ(view->getFrameZoomFactor(), 1.5f);
    // The frame size stays in unzoomed units; zoom changes the window alone.
    EXPECT_EQ(view->getFrameSize(), Size(160, 120));
    view->setFrameZoomFactor(std::numeric_limits<float>::infinity());  // ignored
    EXPECT_FLOAT_EQ(view->getFrameZoomFactor(), 1.5f);
    // No app.run in this test, so the director is ended by hand: end makes the request and the
    // next mainLoop carries it out.
    Director::getInstance()->end();
    Director::getInstance()->mainLoop();
}

TEST_F(WindowTest, AFailedLaunchRunsNoFrameAndExitsWithThree)
{
    RecordingApp app;
    int frames = 0;
    app.launchResult = false;
    // Set for the very first frame, so even a single frame after the failed launch would show in
    // the count.
    app.launch = [&] { atFrame(1, [&] { ++frames; }); };
    EXPECT_EQ(app.run(), 3);  // 1 is left to the channel gate
    EXPECT_EQ(frames, 0);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST(EngineGLView, CreateWithRectRefusesAbsurdSizes)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The size limit applies after zoom: 10000 at zoom 2 would be 20000 wide and is refused like
    // 16385 at zoom 1. NaN needs its own cases because comparisons with it are false, so a plain
    // range check can let it through.
    const struct {
        float w, h, zoom;
    } cases[] = {
        {0, 100, 1}, {100, -1, 1}, {nan, 100, 1}, {100, inf, 1}, {16385, 100, 1},
        {10000, 100, 2}, {100, 100, 0}, {100, 100, -1}, {100, 100, nan}, {100, 100, inf},
    };
    for (const auto& c : cases) {
        // A new capture per case, so the log line of an earlier refusal cannot satisfy a later
        // one.
        seams::LogCapture capture;
        EXPECT_EQ(GLViewImpl::createWithRect("absurd", Rect(0, 0, c.w, c.h), c.zoom), nullptr)
            << c.w << " x " << c.h << " zoom " << c.zoom;
        EXPECT_TRUE(capture.contains("GLViewImpl: refusing a window")) << c.w << " x " << c.h << " zoom " << c.zoom;
    }
}

TEST(EngineGLView, WithoutADisplayRunReturnsTwoInsteadOfCrashing)
{
    // A real second process with no DISPLAY: it tries to make the window and runs the app.
    swtest::ChildProcess::Options options;
    options.args = {SW_NODISPLAY_CHILD};
    // Both variables are removed, since a Wayland session would be another way to a display.
    options.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    std::string output;
    // 2 is the code of run itself. 10, 11 or 12 would name a check that failed in the child, and
    // its output says which.
    EXPECT_EQ(swtest::runToEnd(options, 60000, &output), 2) << output;
}
