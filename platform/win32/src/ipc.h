// Messages between processes: each window listens on a Unix socket named by its handle in a
// private per-user folder; SendMessageW to another process's window connects there.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace win32::detail {

enum class ListenResult { Listening, NameTaken, Unavailable };

// The fixed part of a request on the wire, ahead of its data.
inline constexpr size_t kRequestHeaderSize = 44;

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

// The listener side of one request as its bytes arrive: the header, then exactly the data that
// the header announces, grown as it comes (a header's word alone allocates nothing).
class RequestReader {
 public:
  enum class State { Reading, Complete, Refused };
  explicit RequestReader(uint32_t handle) : handle_(handle) {}
  // Takes the next bytes off the wire; any bytes after a complete request are refused.
  State feed(const unsigned char* data, size_t size);
  RemoteRequest& request() { return request_; }

 private:
  uint32_t handle_;
  State state_ = State::Reading;
  unsigned char header_[kRequestHeaderSize] = {};
  size_t headerUsed_ = 0;
  uint32_t dataSize_ = 0;
  RemoteRequest request_;
};

class Listener {
 public:
  // Listens for the window `handle`; null with `result` saying why when it cannot. A socket of
  // that name that nobody listens on any more (its process was killed) is replaced.
  static std::unique_ptr<Listener> open(uint32_t handle, ListenResult* result);
  ~Listener();  // stops the thread at once and removes the socket
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  struct Peer {
    int fd;
    std::chrono::steady_clock::time_point deadline;
    RequestReader reader;
  };

  Listener(uint32_t handle, int fd, std::string path);
  void run();
  void acceptPeers();
  bool readPeer(Peer& peer);  // false once the peer is done with (queued or dropped)

  uint32_t handle_;
  int fd_;
  int wake_[2] = {-1, -1};
  std::string path_;
  std::vector<Peer> peers_;  // connections whose request is still arriving, oldest first
  std::thread thread_;
};

// Sends the reply (when one is wanted) and closes the connection.
void answer(RemoteRequest& request, LRESULT result);

// Sends or posts a message to a window of another process. `ok` tells whether it arrived (and,
// for a send, was answered in time).
LRESULT sendToOtherProcess(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool post, bool* ok);

}  // namespace win32::detail
