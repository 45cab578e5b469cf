// A second process for the tests: a window in another process, or a sender to one.
//   win32_peer listen <reply>           a message window; prints what arrives; WM_CLOSE ends it
//   win32_peer silent                   a message window that never pumps; exits after 2 s
//   win32_peer send <hwnd> <kind> <hex> sends WM_COPYDATA, prints the result
//   win32_peer argv <file>              writes its arguments to <file>, one a line
#include <windows.h>

#include <win32/command_line.h>
#include <win32/messaging.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

LRESULT reply = 0;

std::string hex(const void* data, size_t size) {
  std::string out;
  char byte[3];
  for (size_t i = 0; i < size; ++i) {
    std::snprintf(byte, sizeof byte, "%02x", static_cast<const unsigned char*>(data)[i]);
    out += byte;
  }
  return out;
}

LRESULT CALLBACK listenerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COPYDATA) {
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    std::printf("copydata wParam=%lu dwData=%lu cbData=%u bytes=%s\n", static_cast<unsigned long>(wParam),
                static_cast<unsigned long>(copy->dwData), copy->cbData,
                copy->lpData ? hex(copy->lpData, copy->cbData).c_str() : "null");
  } else if (msg == WM_USER + 5) {
    std::printf("user wParam=%lu lParam=%ld\n", static_cast<unsigned long>(wParam), static_cast<long>(lParam));
  } else if (msg == WM_CLOSE) {
    std::printf("close\n");
  }
  std::fflush(stdout);
  if (msg == WM_COPYDATA) return reply;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

int runWindow(bool pump) {
  HWND hwnd = win32::createMessageWindow(listenerProc);
  if (!hwnd) return 2;
  std::printf("hwnd=%lu\n", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hwnd)));
  std::fflush(stdout);
  if (!pump) {
    sleep(2);
    return 0;  // the window is left to the exit clean-up
  }
  for (int i = 0; i < 300 && IsWindow(hwnd); ++i) win32::runMessageLoopFor(100);
  return IsWindow(hwnd) ? 3 : 0;
}

int send(const char* target, const char* kind, const char* hexBytes) {
  std::vector<unsigned char> bytes;
  for (size_t i = 0; hexBytes[i] && hexBytes[i + 1]; i += 2)
    bytes.push_back(static_cast<unsigned char>(std::strtoul(std::string(hexBytes + i, 2).c_str(), nullptr, 16)));
  COPYDATASTRUCT copy{std::strtoul(kind, nullptr, 10), static_cast<DWORD>(bytes.size()),
                      bytes.empty() ? nullptr : bytes.data()};
  HWND hwnd = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoul(target, nullptr, 10)));
  const LRESULT result = SendMessageW(hwnd, WM_COPYDATA, 77, reinterpret_cast<LPARAM>(&copy));
  std::printf("result=%ld\n", static_cast<long>(result));
  return 0;
}

int writeArgv(int argc, char** argv) {
  FILE* out = std::fopen(argv[2], "w");
  if (!out) return 2;
  char cwd[4096];
  std::fprintf(out, "cwd=%s\n", getcwd(cwd, sizeof cwd) ? cwd : "?");
  for (int i = 3; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
  std::fclose(out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  win32::setCommandLineFromArgv(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "listen" && argc > 2) {
    reply = std::strtol(argv[2], nullptr, 0);
    return runWindow(true);
  }
  if (mode == "silent") return runWindow(false);
  if (mode == "send" && argc > 4) return send(argv[2], argv[3], argv[4]);
  if (mode == "argv" && argc > 2) return writeArgv(argc, argv);
  std::fprintf(stderr, "usage: win32_peer listen <reply> | silent | send <hwnd> <kind> <hex> | argv <file> ...\n");
  return 64;
}
