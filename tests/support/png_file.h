#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace swtest {

// PNG files through libpng itself, as the oracle for the engine's image code.
struct Pixels
{
    int width = 0, height = 0;
    int channels = 4;          // 4: r, g, b, a; 3: r, g, b
    std::vector<uint8_t> data; // rows top first
};

std::string encodePng(const Pixels& pixels);
std::optional<Pixels> decodePngFile(const std::string& path); // always 4 channels

} // namespace swtest
