/*
 * Connects to the X server on its own, puts the pointer over a window and polls the displayed
 * cursor until its size matches or time runs out.
 */
#include "x_cursor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <thread>

namespace swtest {

std::optional<CursorImage> cursorOverWindow(const std::string& displayName, unsigned long window, int width, int height,
                                            int timeoutMs)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        return std::nullopt;
    int eventBase = 0, errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase))
    {
        XCloseDisplay(display);
        return std::nullopt;
    }
    XWindowAttributes attributes = {};
    XGetWindowAttributes(display, window, &attributes);
    XWarpPointer(display, None, window, 0, 0, 0, 0, attributes.width / 2, attributes.height / 2);
    XFlush(display);

    std::optional<CursorImage> last;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The owner of the window may set its cursor some time after the pointer arrives, so one read
    // is not enough. The body runs at least once even with a zero timeout, and on a mismatch the
    // caller still gets the last image to compare.
    do
    {
        if (XFixesCursorImage* image = XFixesGetCursorImage(display))
        {
            last = CursorImage{image->width, image->height, image->xhot, image->yhot};
            XFree(image);
            if (last->width == width && last->height == height)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    XCloseDisplay(display);
    return last;
}

} // namespace swtest
