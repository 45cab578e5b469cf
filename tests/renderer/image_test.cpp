// Image: PNG decoding and writing through libpng, read through FileUtils and its data hook.
#include "renderer_fixture.h"

#include <cstring>

#include "cocos2d/test_seams.h"

// Encodes small images with the test helpers, has Image decode them from memory or from disk, and
// compares the raw bytes; saved files go back through the helpers' decoder. Reading from disk also
// passes through a data hook set on the shared FileUtils, which has to be taken off again before
// the test can return. Bad input must leave the Image without data.
USING_NS_CC;
using rendertest::rgbaImage;

namespace {

struct Decoding {
    const char* name;
    int channels;  // of the PNG written
    Texture2D::PixelFormat format;
    bool alpha;
    int bytesPerPixel;
};

class ImageDecoding : public ::testing::TestWithParam<Decoding> {};

TEST_P(ImageDecoding, RowsComeTopFirstInTheFormatOfThePng)
{
    const Decoding& d = GetParam();
    swtest::Pixels p;
    p.width = 3;
    p.height = 2;
    p.channels = d.channels;
    // For RGBA the values run from 1 to 231 without wrapping, so no two bytes are equal and
    // swapped rows or channels show up: the second row starts at 121, or at 91 for RGB.
    for (int i = 0; i < p.width * p.height * d.channels; ++i) p.data.push_back(static_cast<uint8_t>(10 * i + 1));
    const std::string png = swtest::encodePng(p);

    Image image;
    ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const unsigned char*>(png.data()),
                                        static_cast<ssize_t>(png.size())));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(image.getRenderFormat(), d.format);
    EXPECT_EQ(image.hasAlpha(), d.alpha);
    // Fatal, because the memcmp below reads that many bytes. RGB gives 18, so its 9-byte rows are
    // packed without padding.
    ASSERT_EQ(image.getDataLen(), 3 * 2 * d.bytesPerPixel);
    EXPECT_EQ(0, std::memcmp(image.getData(), p.data.data(), p.data.size()));
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageDecoding,
                         ::testing::Values(Decoding{"rgba", 4, Texture2D::PixelFormat::RGBA8888, true, 4},
                                           Decoding{"rgb", 3, Texture2D::PixelFormat::RGB888, false, 3}),
                         [](const ::testing::TestParamInfo<Decoding>& info) { return std::string(info.param.name); });

TEST(ImageData, WhatIsNoPngIsRefused)
{
    Image image;
    const unsigned char junk[] = "GIF89a not a png at all";
    EXPECT_FALSE(image.initWithImageData(junk, sizeof(junk)));
    EXPECT_FALSE(image.initWithImageData(nullptr, 0));
    // A PNG cut short after its header.
    const std::string png = swtest::encodePng(rgbaImage(4, 4, std::vector<uint32_t>(16, 0x80808080)));
    // The signature and the IHDR chunk take 8 + 25 = 33 bytes, so 40 leaves a readable header and
    // seven bytes of the next chunk, but no rows.
    EXPECT_FALSE(image.initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), 40));
    EXPECT_EQ(image.getData(), nullptr);
    EXPECT_EQ(image.getDataLen(), 0);
    EXPECT_FALSE(image.initWithImageFile("/no/such/file.png"));
}

// Serves as the data hook: loads the file itself and drops a leading "ENC!" if there is one. A
// file that cannot be read gives an empty Data.
Data stripPrefix(const std::string& fullPath)
{
    Data raw;
    ssize_t size = 0;
    unsigned char* bytes = FileUtils::getInstance()->getFileData(fullPath, "rb", &size);
    // The size test comes first so that memcmp never reads past a file shorter than the prefix.
    if (bytes && size >= 4 && std::memcmp(bytes, "ENC!", 4) == 0) {
        raw.copy(bytes + 4, size - 4);
    } else if (bytes) {
        raw.copy(bytes, size);
    }
    // getFileData hands its buffer to the caller, and raw holds a copy by now. Freeing null does
    // nothing.
    free(bytes);
    return raw;
}

TEST(ImageFile, ReadsThroughTheFileDataHookAndSavesPngsLibpngReadsBack)
{
    swtest::TempDir dir;
    const swtest::Pixels pixels = rgbaImage(2, 2, {0x10203040, 0x50607080, 0x90A0B0C0, 0xD0E0F0FF});
    dir.write("enc.png", "ENC!" + swtest::encodePng(pixels));
    FileUtils::getInstance()->registFileUtilsGetDataFunc(stripPrefix);
    Image image;
    const bool read = image.initWithImageFile(dir.path() + "/enc.png");
    // Taken off before the assertion: a failing ASSERT returns at once and would leave the hook in
    // place for later tests.
    FileUtils::getInstance()->registFileUtilsGetDataFunc(nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(0, std::memcmp(image.getData(), pixels.data.data(), 16));

    ASSERT_TRUE(image.saveToFile(dir.path() + "/rgba.png", false));
    auto rgba = swtest::decodePngFile(dir.path() + "/rgba.png");
    ASSERT_TRUE(rgba.has_value());
    EXPECT_EQ(rgba->data, pixels.data);

    ASSERT_TRUE(image.saveToFile(dir.path() + "/rgb.PNG", true));  // alpha dropped
    auto rgb = swtest::decodePngFile(dir.path() + "/rgb.PNG");
    ASSERT_TRUE(rgb.has_value());
    // Byte 3 is the first pixel's alpha, 0x40 in the source. The saved file has no alpha, so it
    // reads back opaque.
    EXPECT_EQ(rgb->data[0], 0x10);
    EXPECT_EQ(rgb->data[3], 0xFF);
    EXPECT_EQ(rgb->data[15], 0xFF);

    EXPECT_FALSE(image.saveToFile(dir.path() + "/out.jpg", true));
    // A missing folder is not created on the way; the save just fails.
    EXPECT_FALSE(image.saveToFile(dir.path() + "/missing-dir/out.png", true));
}

}  // namespace
