// HDROP: a numbered list of dropped files. Numbers are never reused, so a released or made-up
// handle is simply unknown and ignored. On Windows a handle used after DragFinish is freed memory,
// so such a use is also reported on standard error, where a test of another process can see it.
#include "drop.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace win32::detail {
namespace {

struct Drops {
  static constexpr uintptr_t kFirst = 0x0D000001;
  std::mutex mutex;
  std::map<uintptr_t, std::vector<std::u16string>> live;
  uintptr_t next = kFirst;
};

Drops& drops() {
  static auto* d = new Drops;
  return *d;
}

// A handle this layer gave out and DragFinish has released since (the caller holds the mutex).
bool releasedAlready(const Drops& d, uintptr_t number) {
  return number >= Drops::kFirst && number < d.next && !d.live.count(number);
}

void reportReleased(const char* call, uintptr_t number) {
  std::fprintf(stderr, "win32: %s of drop handle %#lx after its DragFinish\n", call,
               static_cast<unsigned long>(number));
  std::fflush(stderr);
}

}  // namespace

HDROP createDrop(std::vector<std::u16string> files) {
  Drops& d = drops();
  std::lock_guard<std::mutex> lock(d.mutex);
  const uintptr_t number = d.next++;
  d.live.emplace(number, std::move(files));
  return reinterpret_cast<HDROP>(number);
}

}  // namespace win32::detail

UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR file, UINT size) {
  auto& d = win32::detail::drops();
  std::lock_guard<std::mutex> lock(d.mutex);
  auto it = d.live.find(reinterpret_cast<uintptr_t>(drop));
  if (it == d.live.end()) {
    if (win32::detail::releasedAlready(d, reinterpret_cast<uintptr_t>(drop)))
      win32::detail::reportReleased("DragQueryFileW", reinterpret_cast<uintptr_t>(drop));
    return 0;
  }
  const auto& files = it->second;
  if (index == 0xFFFFFFFFu) return static_cast<UINT>(files.size());
  if (index >= files.size()) return 0;
  const std::u16string& path = files[index];
  if (!file) return static_cast<UINT>(path.size());  // length without the terminator
  if (size == 0) return 0;
  const size_t copied = path.size() < size ? path.size() : size - 1;
  std::memcpy(file, path.data(), copied * sizeof(WCHAR));
  file[copied] = 0;
  return static_cast<UINT>(copied);
}

void DragFinish(HDROP drop) {
  auto& d = win32::detail::drops();
  std::lock_guard<std::mutex> lock(d.mutex);
  if (win32::detail::releasedAlready(d, reinterpret_cast<uintptr_t>(drop)))
    win32::detail::reportReleased("DragFinish", reinterpret_cast<uintptr_t>(drop));
  d.live.erase(reinterpret_cast<uintptr_t>(drop));
}
