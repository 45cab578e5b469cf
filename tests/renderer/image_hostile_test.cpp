// Image on PNGs that are not whole or declare chunks longer than they hold (the latter found by
// the fuzz targets): refused, never decoded with made-up rows nor allocated as declared.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "cocos2d/test_seams.h"
#include "platform/CCImage.h"

namespace {

std::string bigEndian(uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& body)
{
    const std::string typed = type + body;
    const auto crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                 static_cast<uInt>(typed.size())));
    return bigEndian(static_cast<uint32_t>(body.size())) + typed + bigEndian(crc);
}

// An 8-bit RGBA PNG of width x height whose image data holds only `rows` rows, `before` and
// `after` put around its image data and end.
std::string pngWithRows(uint32_t width, uint32_t height, uint32_t rows, const std::string& before = "",
                        const std::string& after = "")
{
    std::string raw;
    for (uint32_t y = 0; y < rows; ++y) raw += std::string(1, '\0') + std::string(width * 4, '\x7f');
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(size);
    const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + before + chunk("IDAT", packed) +
           chunk("IEND", "") + after;
}

TEST(ImageHostile, APngWithoutAllItsRowsIsRefused)
{
    const struct {
        const char* name;
        uint32_t width, height, rows;
        bool decodes;
    } cases[] = {
        {"whole", 4, 4, 4, true},
        {"a row short", 4, 4, 3, false},
        {"no rows", 4, 4, 0, false},
        {"one row of a 16384 x 16384 image", 16384, 16384, 1, false},
    };
    for (const auto& c : cases) {
        const std::string png = pngWithRows(c.width, c.height, c.rows);
        cocos2d::Image image;
        EXPECT_EQ(image.initWithImageData(reinterpret_cast<const unsigned char*>(png.data()),
                                          static_cast<ssize_t>(png.size())),
                  c.decodes)
            << c.name;
        EXPECT_EQ(image.getData() != nullptr, c.decodes) << c.name;
    }
}

TEST(ImageHostile, AChunkLongerThanTheDataIsRefusedBeforeDecoding)
{
    // A chunk declaring 1.2 GB in a file of a hundred bytes: libpng would allocate it first.
    const std::string huge = bigEndian(0x49410000) + "sPLT" + std::string(16, '`');
    const struct {
        const char* name;
        std::string png;
        bool decodes;
    } cases[] = {
        {"huge chunk before the image data", pngWithRows(4, 4, 4, huge), false},
        {"chunk without its checksum", pngWithRows(4, 4, 4, bigEndian(2) + "tEXtab"), false},
        {"bytes after the end", pngWithRows(4, 4, 4, "", huge), true},
        {"a short tail after the end", pngWithRows(4, 4, 4, "", "xyz"), true},
    };
    for (const auto& c : cases) {
        cocos2d::seams::LogCapture log;
        cocos2d::Image image;
        EXPECT_EQ(image.initWithImageData(reinterpret_cast<const unsigned char*>(c.png.data()),
                                          static_cast<ssize_t>(c.png.size())),
                  c.decodes)
            << c.name;
        EXPECT_EQ(log.contains("a chunk runs past the end of the data"), !c.decodes) << c.name;
    }
}

}  // namespace
