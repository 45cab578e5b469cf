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

// r, g, b, a of each pixel, rows top first.
swtest::Pixels rgbaImage(int width, int height, const std::vector<uint32_t>& rgbaValues);

class WindowFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override;
    void TearDown() override;

    // A PNG file in the temp dir, found by name through the search paths.
    std::string writePng(const std::string& name, const swtest::Pixels& pixels);
    // Runs `frames` frames of the director (draw and swap) with `scene` running.
    void runFrames(cocos2d::Scene* scene, int frames);
    swtest::Screenshot screenshot();

    swtest::TempDir dir;
    cocos2d::GLViewImpl* view = nullptr;
    std::string title;
};

}  // namespace rendertest
