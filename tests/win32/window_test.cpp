// A real GLFW window under X, joined to the layer.
#include <windows.h>

#include <win32/glfw_bridge.h>
#include <win32/test_seams.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "drop.h"
#include "x_window.h"

// X's macros (None, Bool) would clash with GoogleTest: X comes last.
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>
#include <X11/Xlib.h>

namespace {

// What the test's subclasses saw, in order.
struct Seen {
  // "A" or "B", after the subclass procedure that recorded the message.
  std::string who;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
// Shared by both procedures, so one message that passes down the chain leaves two entries, B's
// before A's. SetUp empties it.
std::vector<Seen> seen;
// The procedure each subclass replaced, and to which it passes messages on. These are globals
// because a window procedure is a plain function with no room for a context. subclassTwice sets
// them; they must be set before a subclass receives a message.
WNDPROC previousA = nullptr;
WNDPROC previousB = nullptr;
bool swallowClose = false;
std::function<void(HWND, WPARAM)> onDrop;

LRESULT CALLBACK subclassA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  seen.push_back({"A", msg, wParam, lParam});
  // Adding here and doubling in subclassB makes the order visible in the result: (0 + 10) * 2 is
  // 20, while the reverse order would give 0 * 2 + 10, or 10.
  if (msg == WM_USER + 1) return CallWindowProcW(previousA, hwnd, msg, wParam, lParam) + 10;
  return CallWindowProcW(previousA, hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK subclassB(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  seen.push_back({"B", msg, wParam, lParam});
  // Returning without CallWindowProcW keeps the close from A and from the window's own procedure,
  // so nothing destroys the window. The message is already recorded by then.
  if (msg == WM_CLOSE && swallowClose) return 0;
  // Runs before the message is passed on, because the window's own procedure releases the drop
  // handle.
  if (msg == WM_DROPFILES && onDrop) onDrop(hwnd, wParam);
  if (msg == WM_USER + 1) return CallWindowProcW(previousB, hwnd, msg, wParam, lParam) * 2;
  return CallWindowProcW(previousB, hwnd, msg, wParam, lParam);
}

bool sawMessage(UINT msg) {
  for (const auto& s : seen)
    if (s.msg == msg) return true;
  return false;
}

// Pumps both GLFW's events and the layer's messages until the condition holds, or gives up with
// false after 5 seconds. The condition is tested first, so one that already holds returns true
// without pumping; clear old entries from seen before waiting for a new message.
bool pollUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    glfwPollEvents();
    win32::pumpMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class Win32Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip leaves SetUp here, but TearDown still runs, with window_ and hwnd_ still null.
    if (!std::getenv("DISPLAY") || !glfwInit()) GTEST_SKIP() << "no X display";
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
    window_ = glfwCreateWindow(320, 240, "win32 test", nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    win32::GlfwWindowHooks hooks;
    hooks.onIconify = [this](bool iconified) { iconifyCalls_.push_back(iconified); };
    hwnd_ = win32::attachGlfwWindow(window_, hooks);
    ASSERT_NE(hwnd_, nullptr);
    // The globals outlive each fixture, so they are reset here, after the window is attached.
    // Messages and calls from creation then do not count in the tests.
    seen.clear();
    swallowClose = false;
    onDrop = nullptr;
    win32::testing::clearRecords();
  }

  void TearDown() override {
    // A test may already have closed the handle. Destroying it does not destroy the GLFW window,
    // which is released separately, before glfwTerminate.
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    if (window_) glfwDestroyWindow(window_);
    glfwTerminate();
  }

  // The order matters: A replaces the window's own procedure, then B replaces A. Messages so run
  // from B to A to the window's own, and previousB is A.
  void subclassTwice() {
    previousA = reinterpret_cast<WNDPROC>(SetWindowLongW(hwnd_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclassA)));
    previousB = reinterpret_cast<WNDPROC>(SetWindowLongW(hwnd_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclassB)));
  }

  GLFWwindow* window_ = nullptr;
  HWND hwnd_ = nullptr;
  // Filled by the hook given to attachGlfwWindow in SetUp, one entry for each iconify or restore.
  std::vector<bool> iconifyCalls_;
};

TEST_F(Win32Window, HandleIsA32BitNumberNamingTheGlfwWindow) {
  const auto number = reinterpret_cast<uintptr_t>(hwnd_);
  EXPECT_GT(number, 0u);
  EXPECT_LT(number, 0x7FFFFFFFu);
  EXPECT_EQ(win32::glfwWindowOf(hwnd_), window_);
  // Attaching the same window again gives the existing handle, not a second one.
  EXPECT_EQ(win32::attachGlfwWindow(window_, {}), hwnd_);
  // Flipping the lowest bit gives a neighbouring number that no window has.
  EXPECT_EQ(win32::glfwWindowOf(reinterpret_cast<HWND>(number ^ 1)), nullptr);
  EXPECT_EQ(GetWindowLongW(hwnd_, GWL_HINSTANCE), reinterpret_cast<LONG_PTR>(GetModuleHandleW(nullptr)));
}

TEST_F(Win32Window, LatestSubclassSeesMessagesFirstAndPassesOn) {
  subclassTwice();
  EXPECT_EQ(GetWindowLongW(hwnd_, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(subclassB));
  EXPECT_NE(previousA, nullptr);  // the window's own procedure
  // B doubles what A returns; A adds 10 to the window's own 0.
  EXPECT_EQ(SendMessageW(hwnd_, WM_USER + 1, 7, 9), 20);
  // One entry for each subclass; the window's own procedure records nothing.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].who, "B");
  EXPECT_EQ(seen[1].who, "A");
  EXPECT_EQ(seen[1].wParam, 7u);
  EXPECT_EQ(seen[1].lParam, 9);
}

TEST_F(Win32Window, CloseButtonDestroysTheWindowOnlyWhenPassedOn) {
  subclassTwice();
  swallowClose = true;
  swtest::XSession x;
  ASSERT_TRUE(x.connected());
  x.requestClose(glfwGetX11Window(window_));
  ASSERT_TRUE(pollUntil([] { return sawMessage(WM_CLOSE); }));
  // B swallowed the request, so the handle lives on and GLFW's close flag is not left set either.
  EXPECT_TRUE(IsWindow(hwnd_));
  EXPECT_FALSE(glfwWindowShouldClose(window_));
  EXPECT_FALSE(sawMessage(WM_DESTROY));

  // Without this the next wait would end at once on the WM_CLOSE of the first request.
  seen.clear();
  swallowClose = false;
  x.requestClose(glfwGetX11Window(window_));
  ASSERT_TRUE(pollUntil([] { return sawMessage(WM_CLOSE); }));
  EXPECT_FALSE(IsWindow(hwnd_));
  EXPECT_TRUE(glfwWindowShouldClose(window_));
  EXPECT_EQ(win32::glfwWindowOf(hwnd_), nullptr);
  // WM_DESTROY went through the whole chain, after the close.
  std::vector<std::string> destroyedBy;
  for (const auto& s : seen)
    if (s.msg == WM_DESTROY) destroyedBy.push_back(s.who);
  EXPECT_EQ(destroyedBy, (std::vector<std::string>{"B", "A"}));
  // A live chain would answer (0 + 10) * 2, or 20; the 0 shows that no subclass is called for a
  // dead handle.
  EXPECT_EQ(SendMessageW(hwnd_, WM_USER + 1, 0, 0), 0);
}

TEST_F(Win32Window, GeometryFollowsMoveWindowAndSetWindowPos) {
  EXPECT_TRUE(MoveWindow(hwnd_, 100, 50, 400, 300, FALSE));
  RECT rect{};
  ASSERT_TRUE(GetWindowRect(hwnd_, &rect));
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.top, 50);
  // The rectangle holds edges, not sizes: 100 + 400 is 500, and 50 + 300 is 350 below.
  EXPECT_EQ(rect.right, 500);
  EXPECT_EQ(rect.bottom, 350);
  swtest::XSession x;
  // Asks X itself, so the new size is known to have reached the real window and not just the
  // layer's own record.
  auto geometry = x.geometry(glfwGetX11Window(window_));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->width, 400);
  EXPECT_EQ(geometry->height, 300);

  // Move only: the size is kept, the topmost handle ignored under SWP_NOZORDER.
  EXPECT_TRUE(SetWindowPos(hwnd_, HWND_TOPMOST, -2, 30, -1, -1, SWP_NOSIZE | SWP_NOZORDER));
  ASSERT_TRUE(GetWindowRect(hwnd_, &rect));
  EXPECT_EQ(rect.left, -2);
  EXPECT_EQ(rect.top, 30);
  EXPECT_EQ(rect.right - rect.left, 400);
  EXPECT_FALSE(glfwGetWindowAttrib(window_, GLFW_FLOATING));
  // Without SWP_NOZORDER the topmost handle takes effect, and the window becomes floating.
  EXPECT_TRUE(SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE));
  EXPECT_TRUE(glfwGetWindowAttrib(window_, GLFW_FLOATING));
  EXPECT_TRUE(SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE));
  EXPECT_FALSE(glfwGetWindowAttrib(window_, GLFW_FLOATING));
  ASSERT_TRUE(GetWindowRect(hwnd_, &rect));
  // The zeros passed as position in the last two calls were ignored under SWP_NOMOVE, so the
  // earlier -2 remains.
  EXPECT_EQ(rect.left, -2);

  const auto moves = win32::testing::moveWindowCalls();
  // MoveWindow and SetWindowPos are recorded apart: one call of the first, three of the second.
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].hwnd, hwnd_);
  EXPECT_EQ(moves[0].width, 400);
  EXPECT_EQ(moves[0].repaint, FALSE);
  const auto calls = win32::testing::setWindowPosCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].insertAfter, HWND_TOPMOST);
  EXPECT_EQ(calls[0].x, -2);
  EXPECT_EQ(calls[0].y, 30);
  // Arguments are recorded as passed, even those that SWP_NOSIZE makes the call ignore.
  EXPECT_EQ(calls[0].cx, -1);
  EXPECT_EQ(calls[0].cy, -1);
  EXPECT_EQ(calls[0].flags, static_cast<UINT>(SWP_NOSIZE | SWP_NOZORDER));
  EXPECT_EQ(calls[2].insertAfter, HWND_NOTOPMOST);
  EXPECT_EQ(calls[2].flags, static_cast<UINT>(SWP_NOSIZE | SWP_NOMOVE));

  EXPECT_FALSE(SetWindowPos(reinterpret_cast<HWND>(uintptr_t{0x1234}), nullptr, 0, 0, 0, 0, 0));
}

TEST_F(Win32Window, ShowWindowAndForeground) {
  // The result is the visibility before the call, not success: TRUE here, then FALSE for the
  // SW_SHOW that follows the hide.
  EXPECT_TRUE(ShowWindow(hwnd_, SW_HIDE));  // was visible
  EXPECT_FALSE(glfwGetWindowAttrib(window_, GLFW_VISIBLE));
  EXPECT_FALSE(ShowWindow(hwnd_, SW_SHOW));
  EXPECT_TRUE(glfwGetWindowAttrib(window_, GLFW_VISIBLE));
  EXPECT_TRUE(SetForegroundWindow(hwnd_));
  const auto shows = win32::testing::showWindowCalls();
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[1].command, SW_SHOW);
  EXPECT_EQ(win32::testing::setForegroundWindowCalls(), std::vector<HWND>{hwnd_});
}

TEST_F(Win32Window, PointerEnteringTheWindowAsksForTheCursor) {
  subclassTwice();
  // Puts the window at the origin, so that the root position 1000,900 lies outside it and 40,40
  // inside.
  EXPECT_TRUE(MoveWindow(hwnd_, 0, 0, 320, 240, FALSE));
  Display* display = glfwGetX11Display();
  // The pointer goes outside first; had it already been in the window, the second move would not
  // enter it.
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 1000, 900);
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 40, 40);
  // Xlib buffers requests, so the moves are sent to the server now.
  XFlush(display);
  ASSERT_TRUE(pollUntil([] { return sawMessage(WM_SETCURSOR); }));
  for (const auto& s : seen) {
    if (s.msg != WM_SETCURSOR) continue;
    EXPECT_EQ(LOWORD(s.lParam), HTCLIENT);
    EXPECT_EQ(s.wParam, reinterpret_cast<WPARAM>(hwnd_));
  }
}

TEST_F(Win32Window, CursorsAndTheClassCursor) {
  HCURSOR own = LoadCursorW(reinterpret_cast<HINSTANCE>(GetWindowLongW(hwnd_, GWL_HINSTANCE)), MAKEINTRESOURCEW(201));
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(own, arrow);
  // Number 202 names no cursor in the program's resources, so the load gives null.
  EXPECT_EQ(LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(202)), nullptr);

  // Sets a known cursor first, because SetCursor returns the one it replaces.
  SetCursor(arrow);
  EXPECT_EQ(SetCursor(own), arrow);
  // DefWindowProcW shows the class cursor over the client area; a cleared class cursor shows none.
  EXPECT_EQ(SetClassLongW(hwnd_, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(arrow)), 0u);
  EXPECT_EQ(DefWindowProcW(hwnd_, WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), TRUE);
  // Getting the arrow back shows that DefWindowProcW had put the class cursor in place of own.
  EXPECT_EQ(SetCursor(own), arrow);
  EXPECT_EQ(SetClassLongW(hwnd_, GCL_HCURSOR, 0), reinterpret_cast<ULONG_PTR>(arrow));
  EXPECT_EQ(DefWindowProcW(hwnd_, WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), FALSE);
  // With the class cursor cleared, DefWindowProcW returned FALSE and left the current cursor
  // alone, so own is still the one replaced.
  EXPECT_EQ(SetCursor(nullptr), own);
}

TEST_F(Win32Window, DroppedFilesArriveAsOneDropHandle) {
  subclassTwice();
  std::vector<std::u16string> received;
  UINT count = 0;
  HDROP handle = nullptr;
  // Captures the test's locals by reference, so it may run only while this test does. It runs
  // inside layerDrop, which is why count and received can be checked right after that call.
  onDrop = [&](HWND, WPARAM wParam) {
    handle = reinterpret_cast<HDROP>(wParam);
    count = DragQueryFileW(handle, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      // With no buffer the call returns the length without the terminator, hence the extra unit in
      // the buffer.
      const UINT length = DragQueryFileW(handle, i, nullptr, 0);
      // Filled with 0x7f so that the zero found at the end must have been written by the call.
      std::u16string path(length + 1, u'\x7f');
      EXPECT_EQ(DragQueryFileW(handle, i, path.data(), length + 1), length);
      EXPECT_EQ(path[length], u'\0');
      path.resize(length);
      received.push_back(path);
    }
    WCHAR small[4];
    EXPECT_EQ(DragQueryFileW(handle, 0, small, 4), 3u);  // cut to fit, terminated
    EXPECT_EQ(std::u16string(small), u"/tm");
    // Indexes run from 0 to count - 1, so count itself is the first one out of range.
    EXPECT_EQ(DragQueryFileW(handle, count, small, 4), 0u);
    DragFinish(handle);  // the window's own procedure releases it again: harmless
  };
  // GLFW's drop callback, as X delivers a drop, is the layer's.
  GLFWdropfun layerDrop = glfwSetDropCallback(window_, nullptr);
  glfwSetDropCallback(window_, layerDrop);
  ASSERT_NE(layerDrop, nullptr);
  const char* paths[] = {"/tmp/\xe6\x96\x87\xe4\xbb\xb6 a.png", "/tmp/b", "/tmp/c"};

  layerDrop(window_, 3, paths);  // not accepted yet
  EXPECT_FALSE(sawMessage(WM_DROPFILES));

  DragAcceptFiles(hwnd_, TRUE);
  layerDrop(window_, 3, paths);
  ASSERT_EQ(count, 3u);
  EXPECT_EQ(received, (std::vector<std::u16string>{u"/tmp/文件 a.png", u"/tmp/b", u"/tmp/c"}));
  EXPECT_EQ(DragQueryFileW(handle, 0xFFFFFFFF, nullptr, 0), 0u);  // released
  DragFinish(handle);

  // A drop nobody releases is released by the window's own procedure.
  onDrop = nullptr;
  layerDrop(window_, 1, paths);
  std::vector<WPARAM> drops;
  for (const auto& s : seen)
    if (s.msg == WM_DROPFILES) drops.push_back(s.wParam);
  ASSERT_EQ(drops.size(), 4u);  // two procedures, two accepted drops
  // The last entry is from the second drop, where onDrop was empty; its count of 0 shows that the
  // handle was released after the message was passed on.
  EXPECT_EQ(DragQueryFileW(reinterpret_cast<HDROP>(drops.back()), 0xFFFFFFFF, nullptr, 0), 0u);

  DragAcceptFiles(hwnd_, FALSE);
  seen.clear();
  layerDrop(window_, 1, paths);
  EXPECT_FALSE(sawMessage(WM_DROPFILES));
}

TEST_F(Win32Window, IconifyAndRestoreReachTheEngineAsWmSize) {
  subclassTwice();
  // Fetched by the same swap as the drop callback, so no window manager is needed to iconify the
  // window.
  GLFWwindowiconifyfun layerIconify = glfwSetWindowIconifyCallback(window_, nullptr);
  glfwSetWindowIconifyCallback(window_, layerIconify);
  ASSERT_NE(layerIconify, nullptr);
  layerIconify(window_, GLFW_TRUE);
  layerIconify(window_, GLFW_FALSE);
  EXPECT_EQ(iconifyCalls_, (std::vector<bool>{true, false}));
  std::vector<WPARAM> kinds;
  // Both subclasses record each WM_SIZE; taking B's entries alone gives one for each change.
  for (const auto& s : seen)
    if (s.msg == WM_SIZE && s.who == "B") kinds.push_back(s.wParam);
  EXPECT_EQ(kinds, (std::vector<WPARAM>{SIZE_MINIMIZED, SIZE_RESTORED}));
}

// Needs no window or display, so it is a plain test without the fixture and runs even where the
// others are skipped.
TEST(Win32Drop, UnknownAndReleasedHandlesAreIgnored) {
  HDROP drop = win32::detail::createDrop({u"/a"});
  EXPECT_EQ(DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0), 1u);
  DragFinish(drop);
  // Releasing the handle again, or releasing null, must do nothing, since a handler and the
  // window's own procedure may both call DragFinish on one drop.
  DragFinish(drop);
  DragFinish(nullptr);
  EXPECT_EQ(DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0), 0u);
  EXPECT_EQ(DragQueryFileW(nullptr, 0, nullptr, 0), 0u);
}

}  // namespace
