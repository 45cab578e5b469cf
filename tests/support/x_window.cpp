#include "x_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace swtest {

namespace {

Display* dpy(void* display) { return static_cast<Display*>(display); }

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::optional<Window> searchByTitle(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name)
    {
        const bool match = title == name;
        XFree(name);
        XWindowAttributes attributes;
        if (match && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
            return window;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = searchByTitle(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

} // namespace

XSession::XSession(const std::string& display)
{
    XSetErrorHandler(ignoreErrors);
    _display = XOpenDisplay(display.empty() ? nullptr : display.c_str());
}

XSession::~XSession()
{
    if (_display)
        XCloseDisplay(dpy(_display));
}

std::optional<unsigned long> XSession::findWindow(const std::string& title, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (_display)
    {
        if (auto found = searchByTitle(dpy(_display), DefaultRootWindow(dpy(_display)), title))
            return *found;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return std::nullopt;
}

bool XSession::exists(unsigned long window)
{
    XWindowAttributes attributes;
    XSync(dpy(_display), False);
    return XGetWindowAttributes(dpy(_display), window, &attributes) != 0 && attributes.map_state == IsViewable;
}

uint32_t Screenshot::at(int x, int y) const
{
    const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 3;
    return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

std::optional<Screenshot> XSession::capture(unsigned long window)
{
    Display* display = dpy(_display);
    if (!display)
        return std::nullopt;
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return std::nullopt;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    Screenshot shot;
    shot.width = attributes.width;
    shot.height = attributes.height;
    shot.rgb.resize(static_cast<size_t>(shot.width) * shot.height * 3);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
        {
            const unsigned long p = XGetPixel(image, x, y);
            uint8_t* out = &shot.rgb[(static_cast<size_t>(y) * shot.width + x) * 3];
            out[0] = static_cast<uint8_t>((p & image->red_mask) >> __builtin_ctzl(image->red_mask));
            out[1] = static_cast<uint8_t>((p & image->green_mask) >> __builtin_ctzl(image->green_mask));
            out[2] = static_cast<uint8_t>((p & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
        }
    XDestroyImage(image);
    return shot;
}

std::optional<WindowGeometry> XSession::geometry(unsigned long window)
{
    Display* display = dpy(_display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return WindowGeometry{x, y, attributes.width, attributes.height};
}

int XSession::screenWidth() const { return DisplayWidth(dpy(_display), DefaultScreen(dpy(_display))); }

int XSession::screenHeight() const { return DisplayHeight(dpy(_display), DefaultScreen(dpy(_display))); }

void XSession::requestClose(unsigned long window)
{
    Display* display = dpy(_display);
    XEvent event;
    std::memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace swtest
