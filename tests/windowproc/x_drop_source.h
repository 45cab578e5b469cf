#pragma once

#include <string>
#include <vector>

namespace swtest {

// Drops files onto `target` on the X server `display` as an X drag source does: XdndEnter and
// XdndPosition, XdndDrop, then the selection answered in text/uri-list. True when the target
// accepted the drop and finished it (XdndFinished) within `timeoutMs`; else `error` says where
// it stopped.
bool dropFiles(const std::string& display, unsigned long target, const std::vector<std::string>& paths, int timeoutMs,
               std::string* error);

} // namespace swtest
