// Process-level calls: module, directory, child processes, last error, timer, console colour,
// Winsock start-up.
#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <win32/command_line.h>

#include "records.h"
#include "text.h"
#include "window_registry.h"

// Implements process-level Win32 calls on top of POSIX and Linux ones, such as posix_spawn,
// readlink on /proc/self/exe and the monotonic clock. Calls that fail through SetLastError leave
// their code in a per-thread variable, which the caller must read on the same thread. Handles
// given out here are plain numbers, not pointers: standard ones encode a file descriptor, and
// child ones stay in a locked list from CreateProcessW until CloseHandle.
extern char** environ;

namespace {

// Each thread has its own value, so a failure on one can't overwrite the code another is about to
// read.
thread_local DWORD lastError = ERROR_SUCCESS;

// Standard handles: fixed pseudo-handles naming file descriptors 0, 1 and 2.
constexpr uintptr_t kStdHandleBase = 0x5D00;
// Descriptor 1 becomes 0x5D01.
HANDLE stdHandleFor(int fd) { return reinterpret_cast<HANDLE>(kStdHandleBase + static_cast<uintptr_t>(fd)); }
// Undoes stdHandleFor and gives -1 for other handles: 0x5D02 is 2, 0x5D03 is -1.
int fdOfStdHandle(HANDLE h) {
  const auto v = reinterpret_cast<uintptr_t>(h);
  return v >= kStdHandleBase && v <= kStdHandleBase + 2 ? static_cast<int>(v - kStdHandleBase) : -1;
}

// Console attribute bits (blue 1, green 2, red 4, intensity 8; background << 4) as an ANSI
// escape: ANSI numbers its colours red 1, green 2, blue 4.
std::string ansiEscapeFor(WORD attributes) {
  const auto ansiColour = [](unsigned bits) {
    return ((bits & FOREGROUND_RED) ? 1 : 0) | ((bits & FOREGROUND_GREEN) ? 2 : 0) |
           ((bits & FOREGROUND_BLUE) ? 4 : 0);
  };
  const unsigned fg = attributes & 0x0F;
  const unsigned bg = (attributes >> 4) & 0x0F;
  char escape[32];
  const int fgCode = ((fg & FOREGROUND_INTENSITY) ? 90 : 30) + ansiColour(fg);
  // A background of 0 selects code 49, the terminal's default, instead of black. Attributes 0x1F
  // split into fg 15 and bg 1: 90 + 7 = 97 and 40 + 4 = 44, so the escape ends in 0;97;44m. The
  // leading 0 clears earlier attributes.
  const int bgCode = bg == 0 ? 49 : ((bg & FOREGROUND_INTENSITY) ? 100 : 40) + ansiColour(bg);
  std::snprintf(escape, sizeof escape, "\x1b[0;%d;%dm", fgCode, bgCode);
  return escape;
}

// Child processes: a handle per process and per "thread", each freed by CloseHandle.
struct ChildHandles {
  // Guards both `live` and `next`, as handles may be made and closed on different threads.
  std::mutex mutex;
  std::vector<uintptr_t> live;
  uintptr_t next = 0x6E000000;
};
ChildHandles& childHandles() {
  // Never destroyed, so a CloseHandle that runs while statics are torn down still finds the list
  // and its mutex.
  static auto* handles = new ChildHandles;
  return *handles;
}
HANDLE newChildHandle() {
  auto& h = childHandles();
  std::lock_guard<std::mutex> lock(h.mutex);
  h.live.push_back(h.next);
  return reinterpret_cast<HANDLE>(h.next++);
}

}  // namespace

DWORD GetLastError(void) { return lastError; }
void SetLastError(DWORD error) { lastError = error; }

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  if (!moduleName) return win32::detail::programInstance();
  SetLastError(ERROR_FILE_NOT_FOUND);  // the program loads no modules
  return nullptr;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
  if (module && module != win32::detail::programInstance()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  char path[PATH_MAX];
  // readlink adds no terminating zero, so the length is passed on with the path.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length < 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  const std::u16string wide = win32::detail::utf8ToUtf16(std::string_view(path, static_cast<size_t>(length)));
  // This must precede the truncation below, where size - 1 would wrap around for a size of 0.
  if (size == 0 || !fileName) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // The terminator needs a place too. A path of 10 units in a buffer of 10 is cut to 9 and returns
  // 10; a buffer of 11 holds it all and also returns 10, but with ERROR_SUCCESS.
  if (wide.size() >= size) {
    // As Windows: the truncated path, terminated, and the buffer size as the result.
    std::memcpy(fileName, wide.data(), (size - 1) * sizeof(WCHAR));
    fileName[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(fileName, wide.data(), wide.size() * sizeof(WCHAR));
  fileName[wide.size()] = 0;
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(wide.size());
}

BOOL SetCurrentDirectoryA(LPCSTR path) {
  if (path && chdir(path) == 0) return TRUE;
  SetLastError(ERROR_FILE_NOT_FOUND);
  return FALSE;
}

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL inheritHandles, DWORD, LPVOID,
                    LPCWSTR currentDirectory, LPSTARTUPINFOW, LPPROCESS_INFORMATION info) {
  const LPCWSTR line = commandLine ? commandLine : applicationName;
  if (!line || !*line) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::vector<std::string> words;
  for (const auto& word : win32::splitCommandLine(line)) words.push_back(win32::detail::utf16ToUtf8(word));
  // applicationName chooses what is run, while the arguments, the first one included, still come
  // from the line.
  const std::string program = applicationName ? win32::detail::utf16ToUtf8(applicationName) : words[0];
  if (program.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  // These pointers lead into the strings in `words`, which must not change or go away before the
  // spawn.
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Closes descriptors from 3 up in the child; 0, 1 and 2 remain as its standard streams.
  if (!inheritHandles) posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  std::string directory;
  if (currentDirectory) {
    directory = win32::detail::utf16ToUtf8(currentDirectory);
    // Changes the directory in the child only. It happens before the program is started, so a
    // relative path with a slash is looked up from there.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  }
  pid_t pid = 0;
  // A bare name is searched for in PATH; a name with a slash is used as a path.
  const int rc = program.find('/') == std::string::npos
                     ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                     : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    SetLastError(rc == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
    return FALSE;
  }
  // Windows has no zombies: reap the child when it ends.
  std::thread([pid] {
    int status = 0;
    // waitpid is repeated when a signal interrupts it; stopping there would leave the child
    // unreaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  if (info) {
    // The handles are list entries with no link to the pid, so closing them neither ends the child
    // nor affects the reaping.
    info->hProcess = newChildHandle();
    info->hThread = newChildHandle();
    info->dwProcessId = static_cast<DWORD>(pid);
    info->dwThreadId = static_cast<DWORD>(pid);
  }
  return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
  auto& h = childHandles();
  std::lock_guard<std::mutex> lock(h.mutex);
  for (auto it = h.live.begin(); it != h.live.end(); ++it) {
    if (*it == reinterpret_cast<uintptr_t>(handle)) {
      // Once erased, the same handle fails on a second close.
      h.live.erase(it);
      return TRUE;
    }
  }
  // Reports success but leaves the descriptor open, so output to it goes on working.
  if (fdOfStdHandle(handle) >= 0) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

DWORD timeGetTime(void) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Computed in 64 bits before the cut to 32: 3 s and 250000000 ns give 3000 + 250 = 3250.
  const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<DWORD>(ms);  // wraps after 49.7 days, as on Windows
}

HANDLE GetStdHandle(DWORD which) {
  if (which == STD_INPUT_HANDLE) return stdHandleFor(0);
  if (which == STD_OUTPUT_HANDLE) return stdHandleFor(1);
  if (which == STD_ERROR_HANDLE) return stdHandleFor(2);
  SetLastError(ERROR_INVALID_HANDLE);
  return INVALID_HANDLE_VALUE;
}

BOOL SetConsoleTextAttribute(HANDLE console, WORD attributes) {
  const int fd = fdOfStdHandle(console);
  if (fd != 1 && fd != 2) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Recorded before the terminal check, so tests see the call even when output goes to a file or
  // pipe.
  win32::detail::record(win32::testing::ConsoleColourRecord{console, attributes});
  if (isatty(fd)) {
    const std::string escape = ansiEscapeFor(attributes);
    std::fflush(fd == 1 ? stdout : stderr);  // keep the colour in order with buffered text
    ssize_t written = write(fd, escape.data(), escape.size());
    (void)written;
  }
  return TRUE;
}

int WSAStartup(WORD versionRequested, LPWSADATA data) {
  if (!data) return 10014;  // WSAEFAULT
  std::memset(data, 0, sizeof *data);
  // Accepts whatever version is asked for and reports it back.
  data->wVersion = versionRequested;
  data->wHighVersion = MAKEWORD(2, 2);
  std::strcpy(data->szDescription, "WinSock 2.0");
  std::strcpy(data->szSystemStatus, "Running");
  return 0;
}

int WSACleanup(void) { return 0; }
