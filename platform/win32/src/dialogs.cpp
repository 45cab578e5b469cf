// Message boxes and modal dialogs: logged and recorded, never waiting for a user.
#include <windows.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "records.h"
#include "text.h"
#include "window_registry.h"

namespace {

std::mutex& outputMutex() {
  static auto* m = new std::mutex;
  return *m;
}

int showMessageBox(win32::testing::MessageBoxRecord record, const std::string& titleUtf8,
                   const std::string& textUtf8) {
  {
    std::lock_guard<std::mutex> lock(outputMutex());
    std::printf("MessageBox: %s: %s\n", titleUtf8.c_str(), textUtf8.c_str());
    std::fflush(stdout);
  }
  win32::detail::record(std::move(record));
  return IDOK;
}

// Dialogs open right now, innermost last; EndDialog marks one of them.
struct OpenDialog {
  HWND hwnd;
  bool ended;
  INT_PTR result;
};
thread_local std::vector<OpenDialog> openDialogs;

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  const std::string title = caption ? caption : "Error";  // Windows' caption when none is given
  const std::string body = text ? text : "";
  return showMessageBox({owner, false, title, body, type}, win32::detail::ansiToUtf8(title),
                        win32::detail::ansiToUtf8(body));
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  const std::string title = caption ? win32::detail::utf16ToUtf8(caption) : "Error";
  const std::string body = text ? win32::detail::utf16ToUtf8(text) : "";
  return showMessageBox({owner, true, title, body, type}, title, body);
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC proc,
                        LPARAM initParam) {
  const WORD id = IS_INTRESOURCE(templateName) ? LOWORD(reinterpret_cast<uintptr_t>(templateName)) : 0;
  if (!proc) {
    win32::detail::record(win32::testing::DialogRecord{instance, id, parent, initParam, -1});
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  {
    std::lock_guard<std::mutex> lock(outputMutex());
    std::printf("DialogBox: %u\n", static_cast<unsigned>(id));
    std::fflush(stdout);
  }
  HWND dialog = win32::detail::createWindow(win32::detail::WindowKind::Dialog,
                                            [proc](win32::detail::Window& w) { w.dialogProc = proc; });
  openDialogs.push_back({dialog, false, 0});
  // Nobody is there to click: the box opens and its OK button is pressed at once.
  proc(dialog, WM_INITDIALOG, 0, initParam);
  if (!openDialogs.back().ended) proc(dialog, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  const INT_PTR result = openDialogs.back().result;
  openDialogs.pop_back();
  DestroyWindow(dialog);
  win32::detail::record(win32::testing::DialogRecord{instance, id, parent, initParam, result});
  return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  for (auto& open : openDialogs) {
    if (open.hwnd == dialog && !open.ended) {
      open.ended = true;
      open.result = result;
      return TRUE;
    }
  }
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return FALSE;
}

// No control classes to register: GLFW draws everything.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) { return controls ? TRUE : FALSE; }
