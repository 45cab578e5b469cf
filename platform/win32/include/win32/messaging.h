// Windows that only take messages, and the limits of messages to other processes.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// Delivers posted messages and those from other processes through the windows' procedures.
// The engine's loop calls it once per frame after glfwPollEvents. Main thread only.
void pumpMessages();

// A window with no GLFW window: its procedure and a listener for other processes' messages
// (a launcher, or a test playing one). DestroyWindow removes it.
HWND createMessageWindow(WNDPROC proc);

// Delivers messages (posted and cross-process ones) as they come, for the given time.
void runMessageLoopFor(unsigned milliseconds);

// How long SendMessageW waits for another process's answer; 5000 ms unless changed.
void setSendMessageTimeout(unsigned milliseconds);
unsigned sendMessageTimeout();

// The folder holding the listeners' sockets ("" when no private folder can be had).
std::string socketFolder();

}  // namespace win32
