// Messages between processes: each window listens on a Unix socket named by its handle in a
// private per-user folder; SendMessageW to another process's window connects there.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace win32::detail {

enum class ListenResult { Listening, NameTaken, Unavailable };

class Listener {
 public:
  // Listens for the window `handle`; null with `result` saying why when it cannot.
  static std::unique_ptr<Listener> open(uint32_t handle, ListenResult* result);
  ~Listener();  // stops the thread and removes the socket
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  Listener(uint32_t handle, int fd, std::string path);
  void run();
  void takeConnection(int connection);

  uint32_t handle_;
  int fd_;
  int wake_[2] = {-1, -1};
  std::string path_;
  std::thread thread_;
};

// A message from another process, waiting for the main thread.
struct RemoteRequest {
  int connection = -1;  // the reply goes here; -1 once answered
  uint32_t handle = 0;
  UINT msg = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  bool copyData = false;
  bool posted = false;  // no reply wanted
  ULONG_PTR dwData = 0;
  std::vector<unsigned char> bytes;
};

// Sends the reply (when one is wanted) and closes the connection.
void answer(RemoteRequest& request, LRESULT result);

// Sends or posts a message to a window of another process. `ok` tells whether it arrived (and,
// for a send, was answered in time).
LRESULT sendToOtherProcess(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool post, bool* ok);

}  // namespace win32::detail
