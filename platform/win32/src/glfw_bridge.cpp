// A GLFW window as a Win32 window: its first procedure, GLFW callbacks as messages, and the
// calls that move, size, show and raise it.
#include <win32/glfw_bridge.h>

#include <GLFW/glfw3.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "cursors.h"
#include "drop.h"
#include "records.h"
#include "text.h"
#include "window_registry.h"

namespace win32::detail {
namespace {

std::atomic<GLFWwindow*> hovered{nullptr};
std::atomic<HCURSOR> currentCursor{nullptr};

HWND handleOf(GLFWwindow* glfw) {
  auto window = findWindowOf(glfw);
  return window ? toHwnd(window->handle) : nullptr;
}

// The stand-in of GLFW's own window procedure: the end of every chain.
LRESULT glfwWindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED || wParam == SIZE_RESTORED) {
        std::function<void(bool)> onIconify;
        if (auto window = findWindow(hwnd)) {
          std::lock_guard<std::mutex> lock(registryMutex());
          onIconify = window->hooks.onIconify;
        }
        if (onIconify) onIconify(wParam == SIZE_MINIMIZED);
      }
      return 0;
    case WM_DROPFILES:
      DragFinish(reinterpret_cast<HDROP>(wParam));  // as GLFW's does: the one release of a drop
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

void onClose(GLFWwindow* glfw) {
  HWND hwnd = handleOf(glfw);
  if (!hwnd) return;
  // Closing is the procedures' decision: the window closes when WM_CLOSE reaches the end.
  glfwSetWindowShouldClose(glfw, GLFW_FALSE);
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
}

void onDrop(GLFWwindow* glfw, int count, const char** paths) {
  auto window = findWindowOf(glfw);
  if (!window || count <= 0) return;
  {
    std::lock_guard<std::mutex> lock(registryMutex());
    if (!window->acceptsDrops) return;
  }
  std::vector<std::u16string> files;
  for (int i = 0; i < count; ++i) files.push_back(utf8ToUtf16(paths[i] ? paths[i] : ""));
  HDROP drop = createDrop(std::move(files));
  SendMessageW(toHwnd(window->handle), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
}

void onIconify(GLFWwindow* glfw, int iconified) {
  HWND hwnd = handleOf(glfw);
  if (!hwnd) return;
  int width = 0, height = 0;
  if (!iconified) glfwGetWindowSize(glfw, &width, &height);
  SendMessageW(hwnd, WM_SIZE, iconified ? SIZE_MINIMIZED : SIZE_RESTORED, MAKELPARAM(width, height));
}

void onCursorEnter(GLFWwindow* glfw, int entered) {
  if (!entered) {
    GLFWwindow* expected = glfw;
    hovered.compare_exchange_strong(expected, nullptr);
    return;
  }
  hovered = glfw;
  if (HWND hwnd = handleOf(glfw))
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void releaseGlfwWindow(GLFWwindow* glfw) {
  glfwSetWindowCloseCallback(glfw, nullptr);
  glfwSetDropCallback(glfw, nullptr);
  glfwSetWindowIconifyCallback(glfw, nullptr);
  glfwSetCursorEnterCallback(glfw, nullptr);
  forgetCursorOf(glfw);
  GLFWwindow* expected = glfw;
  hovered.compare_exchange_strong(expected, nullptr);
  glfwSetWindowShouldClose(glfw, GLFW_TRUE);
}

// The outer rectangle: the client area plus the frame the window manager reports.
RECT outerRect(GLFWwindow* glfw) {
  int x = 0, y = 0, width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0;
  glfwGetWindowPos(glfw, &x, &y);
  glfwGetWindowSize(glfw, &width, &height);
  glfwGetWindowFrameSize(glfw, &left, &top, &right, &bottom);
  return RECT{x - left, y - top, x + width + right, y + height + bottom};
}

void moveOuter(GLFWwindow* glfw, int x, int y) {
  int left = 0, top = 0;
  glfwGetWindowFrameSize(glfw, &left, &top, nullptr, nullptr);
  glfwSetWindowPos(glfw, x + left, y + top);
}

void sizeOuter(GLFWwindow* glfw, int width, int height) {
  int left = 0, top = 0, right = 0, bottom = 0;
  glfwGetWindowFrameSize(glfw, &left, &top, &right, &bottom);
  glfwSetWindowSize(glfw, std::max(1, width - left - right), std::max(1, height - top - bottom));
}

}  // namespace
}  // namespace win32::detail

namespace win32 {

HWND attachGlfwWindow(GLFWwindow* glfw, GlfwWindowHooks hooks) {
  if (!glfw) return nullptr;
  if (auto existing = detail::findWindowOf(glfw)) return detail::toHwnd(existing->handle);
  HWND hwnd = detail::createWindow(detail::WindowKind::Glfw, [&](detail::Window& w) {
    w.glfw = glfw;
    w.proc = detail::glfwWindowProcedure;
    w.hooks = std::move(hooks);
    w.releaseGlfw = [glfw] { detail::releaseGlfwWindow(glfw); };
  });
  if (!hwnd) return nullptr;
  GLFWimage icon{detail::kImageSize, detail::kImageSize, const_cast<unsigned char*>(detail::programIconImage())};
  glfwSetWindowIcon(glfw, 1, &icon);
  glfwSetWindowCloseCallback(glfw, detail::onClose);
  glfwSetDropCallback(glfw, detail::onDrop);
  glfwSetWindowIconifyCallback(glfw, detail::onIconify);
  glfwSetCursorEnterCallback(glfw, detail::onCursorEnter);
  return hwnd;
}

GLFWwindow* glfwWindowOf(HWND hwnd) {
  auto window = detail::findWindow(hwnd);
  return window ? window->glfw : nullptr;
}

}  // namespace win32

using win32::detail::findWindow;
using win32::glfwWindowOf;

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  auto window = findWindow(hwnd);
  if (!window) return;
  std::lock_guard<std::mutex> lock(win32::detail::registryMutex());
  window->acceptsDrops = accept != FALSE;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = win32::detail::currentCursor.exchange(cursor);
  // Windows has one cursor for the screen; here it goes to the window under the pointer, or
  // to all of ours when the pointer is over none of them.
  std::vector<GLFWwindow*> targets;
  GLFWwindow* under = win32::detail::hovered;
  if (under && win32::detail::findWindowOf(under))
    targets.push_back(under);
  else
    targets = win32::detail::glfwWindowsOfProcess();
  for (GLFWwindow* glfw : targets) win32::detail::applyCursorTo(glfw, cursor);
  return previous;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  auto window = findWindow(hwnd);
  if (!window || !rect) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (window->glfw) {
    *rect = win32::detail::outerRect(window->glfw);
  } else {
    std::lock_guard<std::mutex> lock(win32::detail::registryMutex());
    *rect = window->rect;
  }
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  win32::detail::record(win32::testing::MoveWindowRecord{hwnd, x, y, width, height, repaint});
  auto window = findWindow(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (window->glfw) {
    win32::detail::moveOuter(window->glfw, x, y);
    win32::detail::sizeOuter(window->glfw, width, height);
  } else {
    std::lock_guard<std::mutex> lock(win32::detail::registryMutex());
    window->rect = RECT{x, y, x + width, y + height};
  }
  return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  win32::detail::record(win32::testing::SetWindowPosRecord{hwnd, insertAfter, x, y, cx, cy, flags});
  auto window = findWindow(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  GLFWwindow* glfw = window->glfw;
  if (!glfw) {
    std::lock_guard<std::mutex> lock(win32::detail::registryMutex());
    RECT& r = window->rect;
    if (!(flags & SWP_NOMOVE)) r = RECT{x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
    if (!(flags & SWP_NOSIZE)) r.right = r.left + cx, r.bottom = r.top + cy;
    return TRUE;
  }
  if (!(flags & SWP_NOZORDER)) {
    if (insertAfter == HWND_TOPMOST) glfwSetWindowAttrib(glfw, GLFW_FLOATING, GLFW_TRUE);
    if (insertAfter == HWND_NOTOPMOST) glfwSetWindowAttrib(glfw, GLFW_FLOATING, GLFW_FALSE);
  }
  if (!(flags & SWP_NOMOVE)) win32::detail::moveOuter(glfw, x, y);
  if (!(flags & SWP_NOSIZE)) win32::detail::sizeOuter(glfw, cx, cy);
  if (flags & SWP_SHOWWINDOW) glfwShowWindow(glfw);
  if (flags & SWP_HIDEWINDOW) glfwHideWindow(glfw);
  return TRUE;
}

BOOL ShowWindow(HWND hwnd, int command) {
  win32::detail::record(win32::testing::ShowWindowRecord{hwnd, command});
  GLFWwindow* glfw = glfwWindowOf(hwnd);
  if (!glfw) return FALSE;
  const BOOL wasVisible = glfwGetWindowAttrib(glfw, GLFW_VISIBLE) ? TRUE : FALSE;
  switch (command) {
    case SW_HIDE:
      glfwHideWindow(glfw);
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      glfwIconifyWindow(glfw);
      break;
    case SW_SHOWMAXIMIZED:
      glfwShowWindow(glfw);
      glfwMaximizeWindow(glfw);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      glfwShowWindow(glfw);
      glfwRestoreWindow(glfw);
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOW:
    case SW_SHOWNA:
    case SW_SHOWDEFAULT:
      glfwShowWindow(glfw);
      break;
    default:
      break;
  }
  return wasVisible;
}

BOOL SetForegroundWindow(HWND hwnd) {
  win32::detail::recordForeground(hwnd);
  GLFWwindow* glfw = glfwWindowOf(hwnd);
  if (!glfw) return FALSE;
  glfwFocusWindow(glfw);
  return TRUE;
}

HWND GetForegroundWindow(void) {
  for (GLFWwindow* glfw : win32::detail::glfwWindowsOfProcess())
    if (glfwGetWindowAttrib(glfw, GLFW_FOCUSED)) return win32::detail::handleOf(glfw);
  return nullptr;
}
