// Recorded calls for tests; any thread may add, read or clear.
#include "records.h"

#include <mutex>

namespace win32 {
namespace {

// Keeps one list per kind of recorded call, all behind a single mutex. The record functions append
// through the add template and the testing functions read through copy, each naming its list by a
// pointer to member, so locking is written once for all of them. Readers get their own vector,
// which later calls do not change.
struct Records {
  std::mutex mutex;
  std::vector<testing::MessageBoxRecord> messageBoxes;
  std::vector<testing::SetWindowPosRecord> setWindowPos;
  std::vector<testing::MoveWindowRecord> moveWindow;
  std::vector<testing::ShowWindowRecord> showWindow;
  std::vector<HWND> foreground;
  std::vector<testing::ConsoleColourRecord> consoleColours;
  std::vector<testing::DialogRecord> dialogs;
};

Records& records() {
  static Records* r = new Records;  // usable from other statics' destructors
  return *r;
}

template <typename T>
void add(std::vector<T> Records::*list, T value) {
  // The value was built before the lock is taken, so the lock covers just the append.
  Records& r = records();
  std::lock_guard<std::mutex> lock(r.mutex);
  (r.*list).push_back(std::move(value));
}

template <typename T>
std::vector<T> copy(std::vector<T> Records::*list) {
  Records& r = records();
  std::lock_guard<std::mutex> lock(r.mutex);
  // The returned copy is made before the lock is released, so no other thread can change the list
  // halfway through.
  return r.*list;
}

}  // namespace

namespace detail {
void record(testing::MessageBoxRecord r) { add(&Records::messageBoxes, std::move(r)); }
void record(testing::SetWindowPosRecord r) { add(&Records::setWindowPos, r); }
void record(testing::MoveWindowRecord r) { add(&Records::moveWindow, r); }
void record(testing::ShowWindowRecord r) { add(&Records::showWindow, r); }
void recordForeground(HWND hwnd) { add(&Records::foreground, hwnd); }
void record(testing::ConsoleColourRecord r) { add(&Records::consoleColours, r); }
void record(testing::DialogRecord r) { add(&Records::dialogs, r); }
}  // namespace detail

namespace testing {
std::vector<MessageBoxRecord> messageBoxes() { return copy(&Records::messageBoxes); }
std::vector<SetWindowPosRecord> setWindowPosCalls() { return copy(&Records::setWindowPos); }
std::vector<MoveWindowRecord> moveWindowCalls() { return copy(&Records::moveWindow); }
std::vector<ShowWindowRecord> showWindowCalls() { return copy(&Records::showWindow); }
std::vector<HWND> setForegroundWindowCalls() { return copy(&Records::foreground); }
std::vector<ConsoleColourRecord> consoleColours() { return copy(&Records::consoleColours); }
std::vector<DialogRecord> dialogs() { return copy(&Records::dialogs); }

void clearRecords() {
  Records& r = records();
  // One lock spans all the lists, so no record can slip in between two of the clears.
  std::lock_guard<std::mutex> lock(r.mutex);
  r.messageBoxes.clear();
  r.setWindowPos.clear();
  r.moveWindow.clear();
  r.showWindow.clear();
  r.foreground.clear();
  r.consoleColours.clear();
  r.dialogs.clear();
}
}  // namespace testing
}  // namespace win32
