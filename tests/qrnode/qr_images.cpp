#include "qr_images.h"

namespace qrnodetest {

swtest::Pixels onWhite(const swtest::Pixels& image, int margin)
{
    swtest::Pixels out;
    out.width = image.width + 2 * margin;
    out.height = image.height + 2 * margin;
    out.channels = 3;
    out.data.assign(static_cast<size_t>(out.width) * out.height * 3, 255);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = pixelAt(image, x, y);
            const int alpha = image.channels == 4 ? p[3] : 255;
            uint8_t* q = &out.data[((static_cast<size_t>(y) + margin) * out.width + x + margin) * 3];
            for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>((p[c] * alpha + 255 * (255 - alpha)) / 255);
        }
    }
    return out;
}

}  // namespace qrnodetest
