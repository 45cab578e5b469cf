// The windows of this process: handle numbers, procedure chains, class data.
#pragma once

#include <windows.h>

#include <win32/glfw_bridge.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace win32::detail {

class Listener;

HINSTANCE programInstance();

enum class WindowKind { Glfw, MessageOnly, Dialog };

struct Window {
  uint32_t handle = 0;
  GLFWwindow* glfw = nullptr;
  WNDPROC proc = nullptr;        // head of the procedure chain
  DLGPROC dialogProc = nullptr;  // dialogs only
  GlfwWindowHooks hooks;
  HCURSOR classCursor = nullptr;
  bool acceptsDrops = false;
  bool destroying = false;
  RECT rect{};                       // windows without a GLFW window
  std::function<void()> releaseGlfw;  // undoes attachGlfwWindow
  std::unique_ptr<Listener> listener;
};

inline uint32_t handleNumber(HWND hwnd) {
  const auto value = reinterpret_cast<uintptr_t>(hwnd);
  return value <= 0xFFFFFFFFu ? static_cast<uint32_t>(value) : 0;
}
inline HWND toHwnd(uint32_t number) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(number)); }

// A handle that can name a window: 1 to 0x7FFFFFFE, never HWND_BROADCAST.
bool isWindowHandleNumber(HWND hwnd);

// Every access to a Window's fields holds this lock; procedures are never called under it.
std::mutex& registryMutex();
std::shared_ptr<Window> findWindowLocked(HWND hwnd);
std::shared_ptr<Window> findWindow(HWND hwnd);
void eraseWindowLocked(uint32_t number);
std::shared_ptr<Window> findWindowOf(GLFWwindow* glfw);
std::vector<GLFWwindow*> glfwWindowsOfProcess();

// Makes a window with a fresh handle, unique across processes, and its listener for other
// processes' messages (dialogs get none). `init` fills the fields before the window is visible.
HWND createWindow(WindowKind kind, const std::function<void(Window&)>& init);

// Sends a message through the window's procedure chain, in this process.
LRESULT deliverLocal(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace win32::detail
