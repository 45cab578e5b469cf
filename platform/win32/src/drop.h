// Drop handles: the files of one drop, until DragFinish releases them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32::detail {

HDROP createDrop(std::vector<std::u16string> files);

}  // namespace win32::detail
