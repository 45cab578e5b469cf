// Process-level calls, message boxes, dialogs and the console colour.
#include <windows.h>

#include <win32/command_line.h>
#include <win32/messaging.h>
#include <win32/test_seams.h>
#include <winsock2.h>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "temp_dir.h"

namespace {

// Widens each byte to one UTF-16 unit without decoding, so it is right for ASCII only. The paths
// passed through it here must therefore be ASCII to compare equal.
std::u16string ascii16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

TEST(Win32Boxes, MessageBoxesAreLoggedAndRecordedWithoutWaiting) {
  // The records outlive a test, so the exact counts below need them emptied first.
  win32::testing::clearRecords();
  testing::internal::CaptureStdout();
  // The narrow call's byte pairs b1be and bbfa reach stdout as UTF-8 e69cac and e69cba, the same
  // text the wide call gives from U+672C and U+673A.
  EXPECT_EQ(MessageBoxA(nullptr, "\xb1\xbe\xbb\xfa", "Stonewake", MB_OK), IDOK);  // GBK 本机
  EXPECT_EQ(MessageBoxW(nullptr, u"\u672c\u673a", u"t\u00e9", MB_ICONERROR), IDOK);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "MessageBox: Stonewake: \xe6\x9c\xac\xe6\x9c\xba\nMessageBox: t\xc3\xa9: \xe6\x9c\xac\xe6\x9c\xba\n");
  const auto boxes = win32::testing::messageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_FALSE(boxes[0].wide);
  EXPECT_EQ(boxes[0].text, "\xb1\xbe\xbb\xfa");  // the bytes as passed
  EXPECT_EQ(boxes[0].title, "Stonewake");
  EXPECT_TRUE(boxes[1].wide);
  // A wide text is recorded as UTF-8, while a narrow one keeps its own bytes.
  EXPECT_EQ(boxes[1].text, "\xe6\x9c\xac\xe6\x9c\xba");
  EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_ICONERROR));
}

TEST(Win32Boxes, MessageBoxesFromManyThreads) {
  win32::testing::clearRecords();
  testing::internal::CaptureStdout();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 25; ++i) MessageBoxA(nullptr, "text", "title", MB_OK);
    });
  // Every thread must be joined before the capture ends, or late boxes would miss the captured
  // text.
  for (auto& thread : threads) thread.join();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(win32::testing::messageBoxes().size(), 100u);
  std::istringstream lines(out);
  int count = 0;
  // Comparing whole lines catches output from two threads mixed within a line. 4 threads of 25
  // boxes give the 100 lines.
  for (std::string line; std::getline(lines, line); ++count) EXPECT_EQ(line, "MessageBox: title: text");
  EXPECT_EQ(count, 100);
}

std::vector<UINT> dialogMessages;
// The id passed to EndDialog becomes the result of DialogBoxParamW, so a press of OK comes back as
// IDOK.
INT_PTR CALLBACK aboutProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  dialogMessages.push_back(msg);
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}
// Never calls EndDialog, so the layer has to end the dialog by itself; the test expects the result
// 0 then.
INT_PTR CALLBACK stubbornProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(Win32Boxes, DialogOpensAndItsOkButtonIsPressed) {
  win32::testing::clearRecords();
  HWND owner = win32::createMessageWindow(DefWindowProcW);
  EXPECT_EQ(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(203), owner, aboutProc, 0), IDOK);
  // Nobody clicks here: the layer sends the WM_COMMAND for OK itself, after WM_INITDIALOG.
  // EndDialog then leads to WM_DESTROY.
  EXPECT_EQ(dialogMessages, (std::vector<UINT>{WM_INITDIALOG, WM_COMMAND, WM_DESTROY}));
  EXPECT_EQ(DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(204), owner, stubbornProc, 3), 0);
  const auto dialogs = win32::testing::dialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].templateId, 203);
  EXPECT_EQ(dialogs[0].parent, owner);
  EXPECT_EQ(dialogs[0].result, IDOK);
  EXPECT_EQ(dialogs[1].initParam, 3);
  EXPECT_FALSE(EndDialog(owner, 1));  // not a dialog
  DestroyWindow(owner);
}

TEST(Win32Console, ColoursAreRecordedAndOnlyTerminalsGetEscapes) {
  win32::testing::clearRecords();
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  testing::internal::CaptureStdout();  // a file, not a terminal
  EXPECT_TRUE(SetConsoleTextAttribute(out, FOREGROUND_RED | FOREGROUND_BLUE | FOREGROUND_INTENSITY));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // A null console is refused and leaves no record, which is why one entry is expected below.
  EXPECT_FALSE(SetConsoleTextAttribute(nullptr, 2));
  const auto colours = win32::testing::consoleColours();
  ASSERT_EQ(colours.size(), 1u);
  EXPECT_EQ(colours[0].console, out);
  // Red 4, blue 1 and intensity 8 add up to 13.
  EXPECT_EQ(colours[0].attributes, 13);
}

TEST(Win32Process, ModuleFileNameIsTheProgramAndTruncatesAsWindows) {
  char path[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  // More than 5 characters are needed for the 5-unit buffer below to be too small.
  ASSERT_GT(length, 5);
  const std::u16string expected = ascii16(std::string(path, static_cast<size_t>(length)));
  WCHAR buffer[PATH_MAX];
  EXPECT_EQ(GetModuleFileNameW(nullptr, buffer, PATH_MAX), expected.size());
  EXPECT_EQ(std::u16string(buffer), expected);
  // On truncation the result is the buffer size, 5, though only 4 characters and the terminator
  // fit.
  EXPECT_EQ(GetModuleFileNameW(GetModuleHandleW(nullptr), buffer, 5), 5u);
  EXPECT_EQ(std::u16string(buffer), expected.substr(0, 4));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(Win32Process, CreateProcessSplitsItsCommandLine) {
  swtest::TempDir dir;
  const std::string file = dir.path() + "/argv.txt";
  // The last four arguments are the hard cases for quoting: a space, a quote with a backslash, a
  // non-ASCII character and an empty string. The line is not const because CreateProcessW takes a
  // writable buffer.
  std::u16string line = win32::joinCommandLine(
      {ascii16(SW_WIN32_PEER), u"argv", ascii16(file), u"a b", u"c\"d\\", u"\u4e2d", u""});
  PROCESS_INFORMATION info{};
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  const std::u16string cwd = ascii16(dir.path());
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, cwd.c_str(), &startup, &info));
  EXPECT_NE(info.dwProcessId, 0u);
  EXPECT_TRUE(CloseHandle(info.hProcess));
  EXPECT_TRUE(CloseHandle(info.hThread));
  // The handle was closed just above, so a second close has to fail.
  EXPECT_FALSE(CloseHandle(info.hThread));

  std::string content;
  // The process handle is already closed, so the file is polled, for about 5 seconds at most. The
  // empty last argument makes the peer end with a blank line, and "\n\n" occurs nowhere earlier,
  // so finding it means the output is complete.
  for (int i = 0; i < 500 && content.find("\n\n") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    content = swtest::readFile(file);
  }
  EXPECT_EQ(content, "cwd=" + dir.path() + "\na b\nc\"d\\\n\xe4\xb8\xad\n\n");

  std::u16string missing = u"/nonexistent/program x";
  EXPECT_FALSE(CreateProcessW(nullptr, missing.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
}

TEST(Win32Process, DirectoryTimerAndWinsock) {
  swtest::TempDir dir;
  char before[PATH_MAX];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  EXPECT_TRUE(SetCurrentDirectoryA(dir.path().c_str()));
  char now[PATH_MAX];
  ASSERT_NE(getcwd(now, sizeof now), nullptr);
  EXPECT_EQ(std::string(now), dir.path());
  EXPECT_FALSE(SetCurrentDirectoryA((dir.path() + "/missing").c_str()));
  // The working directory belongs to the whole process; it is put back so that later tests do not
  // run inside the temporary folder.
  EXPECT_TRUE(SetCurrentDirectoryA(before));

  const DWORD start = timeGetTime();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // Unsigned subtraction gives the right difference even if the 32-bit millisecond counter wraps
  // in between.
  const DWORD elapsed = timeGetTime() - start;
  EXPECT_GE(elapsed, 30u);  // milliseconds, not seconds or microseconds
  EXPECT_LT(elapsed, 30000u);

  WSADATA data;
  EXPECT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
  EXPECT_EQ(data.wVersion, 0x0202);
  char host[256];
  EXPECT_EQ(gethostname(host, sizeof host), 0);
  EXPECT_EQ(WSACleanup(), 0);
}

}  // namespace
