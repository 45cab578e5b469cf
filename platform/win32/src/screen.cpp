// Screen size, work area and DPI, read from the X server the program's windows live on.
#include <windows.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

const HDC kScreenDc = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x5C000001u));
constexpr int kDefaultDpi = 96;  // no display to ask

struct ScreenFacts {
  int width = 0, height = 0;
  int workWidth = 0, workHeight = 0;
  int dpiX = kDefaultDpi, dpiY = kDefaultDpi;
};

int dpiOf(int pixels, int millimetres) {
  if (pixels <= 0 || millimetres <= 0) return kDefaultDpi;
  return static_cast<int>(std::lround(pixels * 25.4 / millimetres));
}

// One connection, kept: an X server resets when its last client leaves, and a connection
// opened in that moment fails. A changed DISPLAY gets a new connection.
std::mutex& displayMutex() {
  static auto* m = new std::mutex;
  return *m;
}

// A server that went away leaves its end of the socket at end-of-file. Xlib exits the process
// on any request over such a connection, XCloseDisplay included.
bool connectionAlive(Display* display) {
  pollfd p{ConnectionNumber(display), POLLIN, 0};
  if (poll(&p, 1, 0) <= 0) return true;
  if (p.revents & (POLLHUP | POLLERR)) return false;
  char byte = 0;
  return recv(ConnectionNumber(display), &byte, 1, MSG_PEEK | MSG_DONTWAIT) != 0;
}

Display* sharedDisplayLocked() {
  static Display* display = nullptr;
  static std::string* name = new std::string;
  const char* wanted = std::getenv("DISPLAY");
  const std::string current = wanted ? wanted : "";
  const bool alive = display && connectionAlive(display);
  if (alive && current == *name) return display;
  if (alive)
    XCloseDisplay(display);
  else if (display)
    close(ConnectionNumber(display));  // no request may go to a dead server
  display = XOpenDisplay(nullptr);
  *name = display ? current : "";
  return display;
}

ScreenFacts readScreen() {
  ScreenFacts facts;
  std::lock_guard<std::mutex> lock(displayMutex());
  Display* display = sharedDisplayLocked();
  if (!display) return facts;
  const int screen = DefaultScreen(display);
  facts.width = facts.workWidth = DisplayWidth(display, screen);
  facts.height = facts.workHeight = DisplayHeight(display, screen);
  facts.dpiX = dpiOf(DisplayWidth(display, screen), DisplayWidthMM(display, screen));
  facts.dpiY = dpiOf(DisplayHeight(display, screen), DisplayHeightMM(display, screen));

  // The window manager's work area (the screen less its panels), when it publishes one.
  Atom workarea = XInternAtom(display, "_NET_WORKAREA", True);
  if (workarea != None) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, RootWindow(display, screen), workarea, 0, 4, False, XA_CARDINAL,
                           &type, &format, &items, &after, &data) == Success &&
        data && format == 32 && items >= 4) {
      const auto* values = reinterpret_cast<const long*>(data);
      if (values[2] > 0 && values[3] > 0) {
        facts.workWidth = static_cast<int>(values[2]);
        facts.workHeight = static_cast<int>(values[3]);
      }
    }
    if (data) XFree(data);
  }
  return facts;
}

}  // namespace

int GetSystemMetrics(int index) {
  const ScreenFacts facts = readScreen();
  switch (index) {
    case SM_CXSCREEN:
      return facts.width;
    case SM_CYSCREEN:
      return facts.height;
    case SM_CXFULLSCREEN:
      return facts.workWidth;
    case SM_CYFULLSCREEN:
      return facts.workHeight;
    default:
      return 0;
  }
}

HDC GetDC(HWND hwnd) {
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  return kScreenDc;  // every window here draws on the one screen
}

int ReleaseDC(HWND, HDC dc) { return dc == kScreenDc ? 1 : 0; }

int GetDeviceCaps(HDC dc, int index) {
  if (dc != kScreenDc) return 0;
  if (index == LOGPIXELSX) return readScreen().dpiX;
  if (index == LOGPIXELSY) return readScreen().dpiY;
  return 0;
}
