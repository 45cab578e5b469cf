// Screen metrics and DPI from X servers of known size and resolution.
#include <windows.h>

#include <gtest/gtest.h>

#include "env_scope.h"
#include "xvfb_server.h"

namespace {

using win32test::EnvScope;

class Win32Screen : public ::testing::TestWithParam<int> {};

TEST_P(Win32Screen, DpiAndSizeComeFromTheXScreen) {
  const int dpi = GetParam();
  swtest::XvfbServer server(dpi, 1280, 1024);
  ASSERT_TRUE(server.started()) << "Xvfb did not start";
  EnvScope display("DISPLAY", server.display());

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
  EnvScope display("DISPLAY", ":9999");  // nothing listens there
  EXPECT_EQ(GetDeviceCaps(GetDC(nullptr), LOGPIXELSX), 96);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 0);
}

}  // namespace
