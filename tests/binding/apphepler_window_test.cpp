// AppHepler on the game window: a real GLFW window under X, handed to the window host.
#include <GLFW/glfw3.h>
#include <unistd.h>
#include <windows.h>

#include <chrono>
#include <memory>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AppHepler.h"
#include "SimulatorWin.h"
#include "base/CCAutoreleasePool.h"
#include "platform/desktop/CCGLViewImpl-desktop.h"
#include "win32/glfw_bridge.h"
#include "win32/test_seams.h"
#include "x_window.h"
#include "xvfb_server.h"

namespace {

// The window's focus is the X server's: on a server shared with other tests' windows it can move
// at any moment, so these tests get a server of their own before GLFW first connects.
class PrivateXServer : public testing::Environment {
public:
    void SetUp() override
    {
        server_ = std::make_unique<swtest::XvfbServer>(96);
        if (server_->started()) setenv("DISPLAY", server_->display().c_str(), 1);
    }
    void TearDown() override { server_.reset(); }

private:
    std::unique_ptr<swtest::XvfbServer> server_;
};

testing::Environment* const privateXServer = testing::AddGlobalTestEnvironment(new PrivateXServer);

// The window host with its window handle set, as its start-up leaves it.
class HostWithWindow : public SimulatorWin {
public:
    static void use(HWND window)
    {
        static HostWithWindow* host = new HostWithWindow();
        host->_windowHandle = window;
        _instance = host;
    }
};

RECT windowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Lets the X server apply a move; true once the window's left top corner is (x, y).
bool settlesAt(HWND window, int x, int y)
{
    for (int i = 0; i < 200; ++i) {
        glfwPollEvents();
        const RECT rect = windowRect(window);
        if (rect.left == x && rect.top == y) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class AppHeplerWindow : public testing::Test {
protected:
    void open(int width, int height)
    {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no X display (run under xvfb-run)";
        // Tests may run side by side on one X server: a title of this test and process only.
        title = std::string("apphepler ") + testing::UnitTest::GetInstance()->current_test_info()->name() + " " +
                std::to_string(getpid());
        view = cocos2d::GLViewImpl::createWithRect(title, cocos2d::Rect(0, 0, static_cast<float>(width),
                                                                          static_cast<float>(height)));
        ASSERT_NE(view, nullptr);
        view->retain();
        window = view->getWin32Window();
        HostWithWindow::use(window);
        win32::testing::clearRecords();
    }

    void TearDown() override
    {
        HostWithWindow::use(nullptr);
        if (view) view->release();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }

    // Where the centring must put a window of this outer size.
    static POINT centre(const RECT& rect)
    {
        return POINT{(GetSystemMetrics(SM_CXFULLSCREEN) - (rect.right - rect.left)) / 2,
                     (GetSystemMetrics(SM_CYFULLSCREEN) - (rect.bottom - rect.top)) / 2};
    }

    void expectCentredWithTheTwoCalls(const POINT& at)
    {
        const auto calls = win32::testing::setWindowPosCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].hwnd, window);
        EXPECT_EQ(calls[0].insertAfter, HWND_TOPMOST);
        EXPECT_EQ(calls[0].x, at.x);
        EXPECT_EQ(calls[0].y, at.y);
        EXPECT_EQ(calls[0].cx, -1);
        EXPECT_EQ(calls[0].cy, -1);
        EXPECT_EQ(calls[0].flags, static_cast<UINT>(SWP_NOSIZE | SWP_NOZORDER));
        EXPECT_EQ(calls[1].hwnd, window);
        EXPECT_EQ(calls[1].insertAfter, HWND_NOTOPMOST);
        EXPECT_EQ(calls[1].x, 0);
        EXPECT_EQ(calls[1].y, 0);
        EXPECT_EQ(calls[1].cx, 0);
        EXPECT_EQ(calls[1].cy, 0);
        EXPECT_EQ(calls[1].flags, static_cast<UINT>(SWP_NOSIZE | SWP_NOMOVE));
    }

    std::string title;
    cocos2d::GLViewImpl* view = nullptr;
    HWND window = nullptr;
};

TEST_F(AppHeplerWindow, TopCentresTheWindowAndRaisesIt)
{
    open(640, 480);
    const RECT before = windowRect(window);
    const POINT at = centre(before);
    const bool wasForeground = GetForegroundWindow() == window;

    AppHepler::topSimulatorWin();

    expectCentredWithTheTwoCalls(at);
    EXPECT_TRUE(settlesAt(window, at.x, at.y));
    const RECT after = windowRect(window);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_EQ(glfwGetWindowAttrib(win32::glfwWindowOf(window), GLFW_FLOATING), GLFW_FALSE);
    EXPECT_EQ(win32::testing::setForegroundWindowCalls(),
              wasForeground ? std::vector<HWND>{} : std::vector<HWND>{window});

    // As another X client sees it: the client area, inside whatever frame the outer rectangle has.
    int frameLeft = 0, frameTop = 0;
    glfwGetWindowFrameSize(win32::glfwWindowOf(window), &frameLeft, &frameTop, nullptr, nullptr);
    swtest::XSession x;
    ASSERT_TRUE(x.connected());
    const auto id = x.findWindow(title, 2000);
    ASSERT_TRUE(id.has_value());
    const auto geometry = x.geometry(*id);
    ASSERT_TRUE(geometry.has_value());
    EXPECT_EQ(geometry->x, at.x + frameLeft);
    EXPECT_EQ(geometry->y, at.y + frameTop);
    EXPECT_EQ(geometry->width, 640);
    EXPECT_EQ(geometry->height, 480);
}

// A window larger than the screen area goes to negative coordinates, halved toward zero.
TEST_F(AppHeplerWindow, WindowLargerThanTheScreenAreaGetsNegativeCoordinates)
{
    const int width = GetSystemMetrics(SM_CXFULLSCREEN) + 5;
    const int height = GetSystemMetrics(SM_CYFULLSCREEN) + 7;
    open(width, height);
    const POINT at = centre(windowRect(window));
    ASSERT_LT(at.x, 0);

    AppHepler::topSimulatorWin();

    expectCentredWithTheTwoCalls(at);
    const RECT rect = windowRect(window);
    EXPECT_EQ(at.x, -((rect.right - rect.left - GetSystemMetrics(SM_CXFULLSCREEN)) / 2));
    EXPECT_EQ(at.y, -((rect.bottom - rect.top - GetSystemMetrics(SM_CYFULLSCREEN)) / 2));
}

TEST_F(AppHeplerWindow, ShowPassesOnlyShowCommands)
{
    open(320, 240);
    GLFWwindow* glfw = win32::glfwWindowOf(window);

    AppHepler::showSimulatorWin(-1);
    AppHepler::showSimulatorWin(12);
    EXPECT_TRUE(win32::testing::showWindowCalls().empty());

    AppHepler::showSimulatorWin(SW_HIDE);
    EXPECT_EQ(glfwGetWindowAttrib(glfw, GLFW_VISIBLE), GLFW_FALSE);
    AppHepler::showSimulatorWin(SW_SHOW);
    EXPECT_EQ(glfwGetWindowAttrib(glfw, GLFW_VISIBLE), GLFW_TRUE);

    const auto calls = win32::testing::showWindowCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].hwnd, window);
    EXPECT_EQ(calls[0].command, SW_HIDE);
    EXPECT_EQ(calls[1].command, SW_SHOW);
}

}  // namespace
