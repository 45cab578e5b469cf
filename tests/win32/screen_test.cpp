// Screen metrics and DPI from X servers of known size and resolution.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <poll.h>
#include <unistd.h>

#include <memory>

#include "child_process.h"

namespace {

// Points DISPLAY at a server for one scope.
class DisplayScope {
 public:
  explicit DisplayScope(const std::string& display) {
    if (const char* old = std::getenv("DISPLAY")) previous_ = old;
    setenv("DISPLAY", display.c_str(), 1);
  }
  ~DisplayScope() {
    if (previous_)
      setenv("DISPLAY", previous_->c_str(), 1);
    else
      unsetenv("DISPLAY");
  }

 private:
  std::optional<std::string> previous_;
};

// An Xvfb of our own. Xvfb picks a free display itself (-displayfd), so servers started at the
// same time by parallel tests never share a number.
class OwnXvfb {
 public:
  OwnXvfb(int dpi, int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) return;
    swtest::ChildProcess::Options options;
    options.args = {"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                    std::to_string(width) + "x" + std::to_string(height) + "x24", "-dpi", std::to_string(dpi),
                    "-nolisten", "tcp"};
    process_ = std::make_unique<swtest::ChildProcess>(options);
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (c == '\n' && !number.empty()) display_ = ":" + number;
  }
  ~OwnXvfb() {
    if (process_) {
      process_->kill();
      process_->wait(5000);
    }
  }
  const std::string& display() const { return display_; }

 private:
  std::unique_ptr<swtest::ChildProcess> process_;
  std::string display_;
};

class Win32Screen : public ::testing::TestWithParam<int> {};

TEST_P(Win32Screen, DpiAndSizeComeFromTheXScreen) {
  const int dpi = GetParam();
  OwnXvfb server(dpi, 1280, 1024);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  DisplayScope scope(server.display());

  HDC dc = GetDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), dpi);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), dpi);
  EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
  // No window manager publishes a work area here: the whole screen.
  EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 1024);
}

INSTANTIATE_TEST_SUITE_P(Dpi, Win32Screen, ::testing::Values(120, 144));

TEST(Win32ScreenWithoutDisplay, FallsBackTo96Dpi) {
  DisplayScope scope(":9999");  // nothing listens there
  EXPECT_EQ(GetDeviceCaps(GetDC(nullptr), LOGPIXELSX), 96);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 0);
}

}  // namespace
