// What the layer records for tests: the calls whose effect Linux cannot show on its own.
// Every record is safe to read and clear from any thread.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32::testing {

struct MessageBoxRecord {
  HWND owner;
  bool wide;          // MessageBoxW
  std::string title;  // MessageBoxA: the exact bytes passed; MessageBoxW: UTF-8
  std::string text;
  UINT type;
};

struct SetWindowPosRecord {
  HWND hwnd;
  HWND insertAfter;
  int x, y, cx, cy;
  UINT flags;
};

struct MoveWindowRecord {
  HWND hwnd;
  int x, y, width, height;
  BOOL repaint;
};

struct ShowWindowRecord {
  HWND hwnd;
  int command;
};

struct ConsoleColourRecord {
  HANDLE console;
  WORD attributes;
};

struct DialogRecord {
  HINSTANCE instance;
  WORD templateId;  // MAKEINTRESOURCEW id; 0 for a named template
  HWND parent;
  LPARAM initParam;
  INT_PTR result;   // what EndDialog gave (0 when the procedure never ended it)
};

std::vector<MessageBoxRecord> messageBoxes();
std::vector<SetWindowPosRecord> setWindowPosCalls();
std::vector<MoveWindowRecord> moveWindowCalls();
std::vector<ShowWindowRecord> showWindowCalls();
std::vector<HWND> setForegroundWindowCalls();
std::vector<ConsoleColourRecord> consoleColours();
std::vector<DialogRecord> dialogs();

// Forgets every record above.
void clearRecords();

}  // namespace win32::testing
