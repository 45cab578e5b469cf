// Linux only: joins a GLFW window to the Win32 layer (handle, procedure chain, messages).
#pragma once

#include <windows.h>

#include <functional>

#include <win32/command_line.h>
#include <win32/messaging.h>

struct GLFWwindow;

namespace win32 {

struct GlfwWindowHooks {  // what the engine wants to hear from its window
  std::function<void(bool iconified)> onIconify;  // WM_SIZE SIZE_MINIMIZED / SIZE_RESTORED
};

// Gives a GLFW window a handle and its first procedure (GLFW's own WndProc here: WM_CLOSE ->
// DestroyWindow -> WM_DESTROY and glfwSetWindowShouldClose(true); WM_SIZE -> hooks.onIconify;
// WM_DROPFILES -> releases the drop handle, as GLFW's does; the rest DefWindowProcW), sets its
// icon "GLFW_ICON", and routes GLFW's callbacks (close request, drop, iconify/restore, cursor
// over the client area) as messages through the window's current procedure chain. The window
// also listens for messages from other processes. Call on the main thread.
HWND attachGlfwWindow(GLFWwindow* window, GlfwWindowHooks hooks);

// The GLFW window behind a handle; null for an unknown handle or a message-only window.
GLFWwindow* glfwWindowOf(HWND hwnd);

// win32::pumpMessages() (<win32/messaging.h>, included above) delivers posted messages and those
// from other processes; the engine's loop calls it once per frame after glfwPollEvents.

}  // namespace win32
