#pragma once
// A real window with its GL context current, the director drawing into it, and PNG fixtures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "png_file.h"
#include "temp_dir.h"
#include "x_window.h"

namespace rendertest {

// r, g, b, a of each pixel (0xRRGGBBAA), rows top first.
swtest::Pixels rgbaImage(int width, int height, const std::vector<uint32_t>& rgbaValues);

// A window on an X server of the process's own, set as the director's view; a temp dir in front of
// the search paths and as the writable path. The director ends (and the window goes) with it.
class TestWindow {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    explicit TestWindow(const std::string& title);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    bool open() const { return _view != nullptr; }
    // A PNG file in the temp dir, found by name through the search paths.
    std::string writePng(const std::string& name, const swtest::Pixels& pixels);
    // Runs `frames` frames of the director (draw and swap), with `scene` running when given.
    void runFrames(cocos2d::Scene* scene, int frames);
    swtest::Screenshot screenshot();

    swtest::TempDir dir;

private:
    cocos2d::GLViewImpl* _view = nullptr;
    std::string _title;
};

// The window of the test running, named after it.
class WindowFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = TestWindow::kWidth;
    static constexpr int kHeight = TestWindow::kHeight;

    void SetUp() override;
    void TearDown() override { window.reset(); }

    std::string writePng(const std::string& name, const swtest::Pixels& pixels)
    {
        return window->writePng(name, pixels);
    }
    void runFrames(cocos2d::Scene* scene, int frames) { window->runFrames(scene, frames); }
    swtest::Screenshot screenshot() { return window->screenshot(); }
    const swtest::TempDir& dir() const { return window->dir; }

    std::unique_ptr<TestWindow> window;
};

// The test's name, for window titles.
std::string currentTestName();

}  // namespace rendertest
