#pragma once
// PNG files as RGBA pixels (libpng), for looking at what a QR node drew.

#include <cstdint>
#include <string>
#include <vector>

namespace qrnodetest {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows from the top, 4 bytes a pixel

    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

bool readPng(const std::string& path, RgbaImage* image);

// The image laid over white with a white margin around it, as an RGB PNG: what a reader needs
// around a symbol whose own quiet zone is one module wide.
bool writeOnWhite(const RgbaImage& image, int margin, const std::string& path);

}  // namespace qrnodetest
