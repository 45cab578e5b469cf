// SendMessageW / PostMessageW, and the pump that delivers queued messages on the main thread.
#include <win32/messaging.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "messages.h"
#include "window_registry.h"

namespace win32::detail {
namespace {

struct PostedMessage {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

struct Queue {
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<PostedMessage> posted;
  std::deque<RemoteRequest> remote;
};

Queue& queue() {
  static auto* q = new Queue;  // listener threads may still push while statics go away
  return *q;
}

void deliverRemote(RemoteRequest& request) {
  const HWND hwnd = toHwnd(request.handle);
  LRESULT result = 0;
  if (IsWindow(hwnd)) {
    if (request.copyData) {
      // The sender's pointers mean nothing here: the bytes arrive in a local structure.
      COPYDATASTRUCT copy{};
      copy.dwData = request.dwData;
      copy.cbData = static_cast<DWORD>(request.bytes.size());
      copy.lpData = request.bytes.empty() ? nullptr : request.bytes.data();
      result = deliverLocal(hwnd, request.msg, request.wParam, reinterpret_cast<LPARAM>(&copy));
    } else {
      result = deliverLocal(hwnd, request.msg, request.wParam, request.lParam);
    }
  }
  answer(request, result);
}

}  // namespace

void queueRemoteRequest(RemoteRequest request) {
  Queue& q = queue();
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    q.remote.push_back(std::move(request));
  }
  q.arrived.notify_all();
}

}  // namespace win32::detail

namespace win32 {

void pumpMessages() {
  auto& q = detail::queue();
  std::deque<detail::PostedMessage> posted;
  std::deque<detail::RemoteRequest> remote;
  {
    // What arrives while these are delivered waits for the next pump.
    std::lock_guard<std::mutex> lock(q.mutex);
    posted.swap(q.posted);
    remote.swap(q.remote);
  }
  for (const auto& m : posted)
    if (IsWindow(m.hwnd)) detail::deliverLocal(m.hwnd, m.msg, m.wParam, m.lParam);
  for (auto& request : remote) detail::deliverRemote(request);
}

void runMessageLoopFor(unsigned milliseconds) {
  auto& q = detail::queue();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    pumpMessages();
    std::unique_lock<std::mutex> lock(q.mutex);
    if (!q.arrived.wait_until(lock, deadline, [&] { return !q.posted.empty() || !q.remote.empty(); }))
      return;
  }
}

}  // namespace win32

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (win32::detail::findWindow(hwnd)) return win32::detail::deliverLocal(hwnd, msg, wParam, lParam);
  bool ok = false;
  return win32::detail::sendToOtherProcess(hwnd, msg, wParam, lParam, false, &ok);
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COPYDATA) {  // its data would be gone before delivery; Windows refuses it too
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (win32::detail::findWindow(hwnd)) {
    auto& q = win32::detail::queue();
    {
      std::lock_guard<std::mutex> lock(q.mutex);
      q.posted.push_back({hwnd, msg, wParam, lParam});
    }
    q.arrived.notify_all();
    return TRUE;
  }
  bool ok = false;
  win32::detail::sendToOtherProcess(hwnd, msg, wParam, lParam, true, &ok);
  return ok ? TRUE : FALSE;
}
