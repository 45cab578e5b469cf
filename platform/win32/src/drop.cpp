// HDROP: a numbered list of dropped files. Numbers are never reused, so a released or made-up
// handle is simply unknown and ignored.
#include "drop.h"

#include <cstring>
#include <map>
#include <mutex>

namespace win32::detail {
namespace {

struct Drops {
  std::mutex mutex;
  std::map<uintptr_t, std::vector<std::u16string>> live;
  uintptr_t next = 0x0D000001;
};

Drops& drops() {
  static auto* d = new Drops;
  return *d;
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
  if (it == d.live.end()) return 0;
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
  d.live.erase(reinterpret_cast<uintptr_t>(drop));
}
