#pragma once

#include <optional>
#include <string>

namespace swtest {

struct CursorImage
{
    int width = 0, height = 0, xhot = 0, yhot = 0;
};

// Moves the pointer to the middle of `window` and reads the cursor that the X server then
// shows (XFixes), until it has the size `width` x `height` or `timeoutMs` passes; gives the last
// image read, or nothing when XFixes is missing.
std::optional<CursorImage> cursorOverWindow(const std::string& display, unsigned long window, int width, int height,
                                            int timeoutMs);

} // namespace swtest
