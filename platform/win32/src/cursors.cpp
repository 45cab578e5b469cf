// Cursor 201 and the icon, drawn in code, and LoadCursorW.
#include "cursors.h"

#include <GLFW/glfw3.h>

#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "window_registry.h"

namespace win32::detail {
namespace {

constexpr WORD kProgramCursorId = 201;
constexpr WORD kArrowId = 32512;  // IDC_ARROW
// Shared cursors, as Windows shares the ones loaded from resources.
const HCURSOR kProgramCursor = reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(0x7C000000u + kProgramCursorId));
const HCURSOR kArrowCursor = reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(0x7C000000u + kArrowId));

struct Point {
  double x, y;
};

bool insidePolygon(const std::vector<Point>& polygon, double x, double y) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& a = polygon[i];
    const Point& b = polygon[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

void setPixel(std::vector<unsigned char>& image, int x, int y, unsigned char r, unsigned char g,
              unsigned char b, unsigned char a) {
  unsigned char* p = &image[static_cast<size_t>((y * kImageSize + x) * 4)];
  p[0] = r, p[1] = g, p[2] = b, p[3] = a;
}

std::vector<unsigned char> drawArrow() {
  // A plain arrow with its tip at (0, 0): white inside a two-pixel black outline.
  const std::vector<Point> arrow = {{0, 0}, {0, 46}, {11, 35}, {20, 55}, {28, 51}, {19, 32}, {34, 32}};
  const auto in = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kImageSize && y < kImageSize && insidePolygon(arrow, x + 0.5, y + 0.5);
  };
  std::vector<unsigned char> image(kImageSize * kImageSize * 4, 0);
  for (int y = 0; y < kImageSize; ++y) {
    for (int x = 0; x < kImageSize; ++x) {
      if (!in(x, y)) continue;
      bool edge = false;
      for (int dy = -2; dy <= 2 && !edge; ++dy)
        for (int dx = -2; dx <= 2 && !edge; ++dx) edge = !in(x + dx, y + dy);
      if (edge)
        setPixel(image, x, y, 0, 0, 0, 255);
      else
        setPixel(image, x, y, 255, 255, 255, 255);
    }
  }
  return image;
}

std::vector<unsigned char> drawIcon() {
  // A blue-grey stone with a light ripple across it.
  std::vector<unsigned char> image(kImageSize * kImageSize * 4, 0);
  for (int y = 0; y < kImageSize; ++y) {
    for (int x = 0; x < kImageSize; ++x) {
      const double dx = x + 0.5 - 32, dy = y + 0.5 - 33;
      const double r = std::sqrt(dx * dx / 1.1 + dy * dy);
      if (r > 28) continue;
      if (r > 26) {
        setPixel(image, x, y, 30, 40, 60, 255);
        continue;
      }
      const double shade = 1.0 - (dx + dy) / 120.0;  // lit from the top left
      const bool ripple = std::fabs(dy - 6 * std::sin(dx / 6.0)) < 2.0;
      const auto c = [&](double v) { return static_cast<unsigned char>(std::fmin(255.0, v * shade)); };
      if (ripple)
        setPixel(image, x, y, 220, 235, 250, 255);
      else
        setPixel(image, x, y, c(80), c(110), c(150), 255);
    }
  }
  return image;
}

struct ShownCursor {
  HCURSOR handle;
  GLFWcursor* cursor;
};

std::mutex& shownMutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::map<GLFWwindow*, ShownCursor>& shown() {
  static auto* map = new std::map<GLFWwindow*, ShownCursor>;
  return *map;
}

GLFWcursor* createGlfwCursor(HCURSOR cursor) {
  if (cursor == kProgramCursor) {
    GLFWimage image{kImageSize, kImageSize, const_cast<unsigned char*>(programCursorImage())};
    return glfwCreateCursor(&image, 0, 0);
  }
  if (cursor == kArrowCursor) return glfwCreateStandardCursor(GLFW_ARROW_CURSOR);
  return nullptr;
}

}  // namespace

const unsigned char* programCursorImage() {
  static const std::vector<unsigned char> image = drawArrow();
  return image.data();
}

const unsigned char* programIconImage() {
  static const std::vector<unsigned char> image = drawIcon();
  return image.data();
}

void applyCursorTo(GLFWwindow* window, HCURSOR cursor) {
  std::lock_guard<std::mutex> lock(shownMutex());
  auto it = shown().find(window);
  if (it != shown().end() && it->second.handle == cursor) return;
  GLFWcursor* glfwCursor = createGlfwCursor(cursor);
  glfwSetCursor(window, glfwCursor);
  if (it != shown().end()) {
    if (it->second.cursor) glfwDestroyCursor(it->second.cursor);
    shown().erase(it);
  }
  shown().emplace(window, ShownCursor{cursor, glfwCursor});
}

void forgetCursorOf(GLFWwindow* window) {
  std::lock_guard<std::mutex> lock(shownMutex());
  auto it = shown().find(window);
  if (it == shown().end()) return;
  glfwSetCursor(window, nullptr);
  if (it->second.cursor) glfwDestroyCursor(it->second.cursor);
  shown().erase(it);
}

}  // namespace win32::detail

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  if (!IS_INTRESOURCE(name)) {
    SetLastError(ERROR_FILE_NOT_FOUND);  // the program has no named cursors
    return nullptr;
  }
  const WORD id = LOWORD(reinterpret_cast<uintptr_t>(name));
  if (!instance && id == win32::detail::kArrowId) return win32::detail::kArrowCursor;
  if (instance == win32::detail::programInstance() && id == win32::detail::kProgramCursorId)
    return win32::detail::kProgramCursor;
  SetLastError(ERROR_FILE_NOT_FOUND);
  return nullptr;
}
