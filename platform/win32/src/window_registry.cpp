// Windows, their handles and procedure chains.
#include "window_registry.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include "ipc.h"

namespace win32::detail {
namespace {

using WindowMap = std::map<uint32_t, std::shared_ptr<Window>>;

WindowMap& windows() {
  static auto* map = new WindowMap;  // outlives the statics that may still destroy windows
  return *map;
}

// At exit every listener stops and its socket goes away.
void closeListenersAtExit() {
  std::vector<std::unique_ptr<Listener>> listeners;
  {
    std::lock_guard<std::mutex> lock(registryMutex());
    for (auto& entry : windows()) listeners.push_back(std::move(entry.second->listener));
  }
  listeners.clear();
}

uint32_t randomHandleNumber() {
  static std::mutex mutex;
  static std::mt19937 generator{std::random_device{}()};
  std::lock_guard<std::mutex> lock(mutex);
  // From 0x10000 up: clear of 0, HWND_BROADCAST and the small insert-after values.
  return std::uniform_int_distribution<uint32_t>(0x10000u, 0x7FFFFFFEu)(generator);
}

}  // namespace

HINSTANCE programInstance() { return reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x00400000)); }

bool isWindowHandleNumber(HWND hwnd) {
  const auto value = reinterpret_cast<uintptr_t>(hwnd);
  return value != 0 && value < 0x7FFFFFFFu && value != 0xFFFFu;
}

std::mutex& registryMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}

std::shared_ptr<Window> findWindowLocked(HWND hwnd) {
  auto it = windows().find(handleNumber(hwnd));  // a handle past 32 bits is number 0: no window
  return it == windows().end() ? nullptr : it->second;
}

void eraseWindowLocked(uint32_t number) { windows().erase(number); }

std::shared_ptr<Window> findWindow(HWND hwnd) {
  std::lock_guard<std::mutex> lock(registryMutex());
  return findWindowLocked(hwnd);
}

std::shared_ptr<Window> findWindowOf(GLFWwindow* glfw) {
  std::lock_guard<std::mutex> lock(registryMutex());
  for (auto& entry : windows())
    if (glfw && entry.second->glfw == glfw) return entry.second;
  return nullptr;
}

std::vector<GLFWwindow*> glfwWindowsOfProcess() {
  std::vector<GLFWwindow*> list;
  std::lock_guard<std::mutex> lock(registryMutex());
  for (auto& entry : windows())
    if (entry.second->glfw) list.push_back(entry.second->glfw);
  return list;
}

HWND createWindow(WindowKind kind, const std::function<void(Window&)>& init) {
  static std::once_flag exitHook;
  std::call_once(exitHook, [] { std::atexit(closeListenersAtExit); });

  auto window = std::make_shared<Window>();
  init(*window);
  const bool listens = kind != WindowKind::Dialog;
  bool warned = false;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const uint32_t number = randomHandleNumber();
    {
      std::lock_guard<std::mutex> lock(registryMutex());
      if (windows().count(number)) continue;
    }
    std::unique_ptr<Listener> listener;
    if (listens) {
      ListenResult result = ListenResult::Unavailable;
      listener = Listener::open(number, &result);
      if (result == ListenResult::NameTaken) continue;  // another process's window has it
      if (!listener && !warned) {
        std::fprintf(stderr, "win32: window %u takes no messages from other processes (no private socket folder)\n",
                     number);
        warned = true;
      }
    }
    std::lock_guard<std::mutex> lock(registryMutex());
    if (windows().count(number)) continue;
    window->handle = number;
    window->listener = std::move(listener);
    windows().emplace(number, window);
    return toHwnd(number);
  }
  return nullptr;
}

LRESULT deliverLocal(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = nullptr;
  DLGPROC dialogProc = nullptr;
  {
    std::lock_guard<std::mutex> lock(registryMutex());
    auto window = findWindowLocked(hwnd);
    if (!window) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    proc = window->proc;
    dialogProc = window->dialogProc;
  }
  if (dialogProc) return dialogProc(hwnd, msg, wParam, lParam);
  return proc ? proc(hwnd, msg, wParam, lParam) : DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace win32::detail

namespace win32 {

HWND createMessageWindow(WNDPROC proc) {
  return detail::createWindow(detail::WindowKind::MessageOnly, [proc](detail::Window& w) { w.proc = proc; });
}

}  // namespace win32

using win32::detail::findWindowLocked;
using win32::detail::registryMutex;

LONG_PTR SetWindowLongW(HWND hwnd, int index, LONG_PTR value) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto window = findWindowLocked(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (index == GWL_WNDPROC) {
    auto previous = reinterpret_cast<LONG_PTR>(window->proc);
    window->proc = reinterpret_cast<WNDPROC>(value);
    return previous;
  }
  SetLastError(ERROR_INVALID_PARAMETER);  // nothing else can be changed here
  return 0;
}

LONG_PTR GetWindowLongW(HWND hwnd, int index) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto window = findWindowLocked(hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (index == GWL_WNDPROC) return reinterpret_cast<LONG_PTR>(window->proc);
  if (index == GWL_HINSTANCE) return reinterpret_cast<LONG_PTR>(win32::detail::programInstance());
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

ULONG_PTR SetClassLongW(HWND hwnd, int index, LONG_PTR value) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto window = findWindowLocked(hwnd);
  if (!window || index != GCL_HCURSOR) {
    SetLastError(window ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  auto previous = reinterpret_cast<ULONG_PTR>(window->classCursor);
  window->classCursor = reinterpret_cast<HCURSOR>(value);
  return previous;
}

ULONG_PTR GetClassLongW(HWND hwnd, int index) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto window = findWindowLocked(hwnd);
  if (!window || index != GCL_HCURSOR) {
    SetLastError(window ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return reinterpret_cast<ULONG_PTR>(window->classCursor);
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM, LPARAM lParam) {
  switch (msg) {
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SETCURSOR: {
      HCURSOR classCursor = nullptr;
      if (auto window = win32::detail::findWindow(hwnd)) classCursor = window->classCursor;
      if (LOWORD(lParam) == HTCLIENT && classCursor) {
        SetCursor(classCursor);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return 0;
  }
}

BOOL DestroyWindow(HWND hwnd) {
  {
    std::lock_guard<std::mutex> lock(registryMutex());
    auto window = findWindowLocked(hwnd);
    if (!window || window->destroying) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    window->destroying = true;
  }
  win32::detail::deliverLocal(hwnd, WM_DESTROY, 0, 0);

  std::shared_ptr<win32::detail::Window> window;
  {
    std::lock_guard<std::mutex> lock(registryMutex());
    window = findWindowLocked(hwnd);
    if (window) win32::detail::eraseWindowLocked(window->handle);
  }
  if (!window) return TRUE;
  window->listener.reset();  // stops listening and removes the socket
  if (window->releaseGlfw) window->releaseGlfw();
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return win32::detail::findWindow(hwnd) ? TRUE : FALSE; }
