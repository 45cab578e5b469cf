// The program's cursor and icon images, and cursors shown on GLFW windows.
#pragma once

#include <windows.h>

struct GLFWwindow;

namespace win32::detail {

constexpr int kImageSize = 64;  // cursor 201 and "GLFW_ICON" are 64 x 64, RGBA

const unsigned char* programCursorImage();  // arrow, hot spot (0, 0)
const unsigned char* programIconImage();

// Shows the cursor on a window (null: GLFW's default); keeps one GLFW cursor per window.
void applyCursorTo(GLFWwindow* window, HCURSOR cursor);
void forgetCursorOf(GLFWwindow* window);

}  // namespace win32::detail
