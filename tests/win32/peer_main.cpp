// A second process for the tests: a window in another process, or a sender to one.
//   win32_peer listen <reply>           a message window; prints what arrives; WM_CLOSE ends it
//   win32_peer silent                   a message window that never pumps; exits after 2 s
//   win32_peer send <hwnd> <kind> <hex> sends WM_COPYDATA, prints the result
//   win32_peer argv <file>              writes its arguments to <file>, one a line
//   win32_peer other-send <hwnd> <kind> <hex>  the same as send, as another user (root only)
//   win32_peer other-listen             a socket in the folder listened on as another user (root
//                                       only); prints how many bytes a sender wrote to it
// "other user" is the effective user id 65534; root keeps its file access (fsuid 0) to reach the
// private folder, while the socket credentials carry the other id. Exit 77 where that cannot be.
#include <windows.h>

#include <win32/command_line.h>
#include <win32/messaging.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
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

constexpr uid_t kOtherUser = 65534;

bool becomeOtherUser() {
  if (geteuid() != 0 || seteuid(kOtherUser) != 0) return false;
  setfsuid(0);
  return true;
}

int sendAsOtherUser(const char* target, const char* kind, const char* hexBytes) {
  win32::socketFolder();  // made while still root
  if (!becomeOtherUser()) return 77;
  const int code = send(target, kind, hexBytes);
  std::fflush(stdout);
  // Back to root for the exit, where the leak checker reads this process.
  return seteuid(0) == 0 ? code : 2;
}

int listenAsOtherUser() {
  const std::string folder = win32::socketFolder();
  if (folder.empty() || geteuid() != 0) return 77;
  const unsigned long number = 0x7F000000ul | (static_cast<unsigned long>(getpid()) & 0xFFFFFFul);
  const std::string path = folder + "/" + std::to_string(number);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return 2;
  // The credentials a connecting peer sees are those of the listen call.
  const bool other = seteuid(kOtherUser) == 0;
  const bool listening = other && listen(fd, 4) == 0;
  if (other && seteuid(0) != 0) return 2;
  if (!listening) {
    unlink(path.c_str());
    return other ? 2 : 77;
  }
  std::printf("hwnd=%lu\n", number);
  std::fflush(stdout);
  size_t total = 0;
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, 10000) > 0) {
    const int connection = accept(fd, nullptr, nullptr);
    char buffer[4096];
    pollfd c{connection, POLLIN, 0};
    ssize_t n = 0;
    while (poll(&c, 1, 1000) > 0 && (n = recv(connection, buffer, sizeof buffer, 0)) > 0)
      total += static_cast<size_t>(n);
    close(connection);
  }
  std::printf("bytes=%zu\n", total);
  close(fd);
  unlink(path.c_str());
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
  if (mode == "other-send" && argc > 4) return sendAsOtherUser(argv[2], argv[3], argv[4]);
  if (mode == "other-listen") return listenAsOtherUser();
  std::fprintf(stderr, "usage: win32_peer listen <reply> | silent | send <hwnd> <kind> <hex> | argv <file> ...\n");
  return 64;
}
