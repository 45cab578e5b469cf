// The layer's side of <win32/test_seams.h>: every recorded call goes through here.
#pragma once

#include <win32/test_seams.h>

namespace win32::detail {

void record(testing::MessageBoxRecord r);
void record(testing::SetWindowPosRecord r);
void record(testing::MoveWindowRecord r);
void record(testing::ShowWindowRecord r);
void recordForeground(HWND hwnd);
void record(testing::ConsoleColourRecord r);
void record(testing::DialogRecord r);

}  // namespace win32::detail
