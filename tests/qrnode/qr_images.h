#pragma once
// What a reader needs around a QR node's image: its own quiet zone is one module wide.

#include <cstdint>

#include "png_file.h"

namespace qrnodetest {

// The pixel at (x, y), rows counted from the top.
inline const uint8_t* pixelAt(const swtest::Pixels& image, int x, int y)
{
    return &image.data[(static_cast<size_t>(y) * image.width + x) * image.channels];
}

// The image (RGB or RGBA) laid over white with a white margin around it, as RGB.
swtest::Pixels onWhite(const swtest::Pixels& image, int margin);

}  // namespace qrnodetest
