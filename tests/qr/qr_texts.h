#pragma once

// Texts the QR tests encode.

#include <string>

#include "QrEncoder.h"

namespace qrtest {

inline std::string repeated(const std::string& unit, size_t length)
{
    std::string text;
    while (text.size() < length)
        text += unit;
    text.resize(length);
    return text;
}

// Shift JIS double-byte codes from both Kanji ranges (0x8140-0x9FFC, 0xE040-0xEBBF), in order.
inline std::string kanjiText(size_t length)
{
    std::string text;
    const int firstBytes[] = {0x81, 0x88, 0x89, 0x93, 0x9f, 0xe0, 0xe5, 0xea};
    while (text.size() < length)
        for (int first : firstBytes)
            for (int second = 0x40; second <= 0xfc; second += 3)
                if (second != 0x7f)
                {
                    text += static_cast<char>(first);
                    text += static_cast<char>(second);
                }
    text.resize(length & ~size_t(1));
    return text;
}

// The longest prefix of `pool` that `encoder` fits into `version` at `level` without extending;
// `step` keeps the length a multiple (2 for Kanji text).
inline std::string longestFitting(QrEncoder& encoder, const std::string& pool, int level,
                                  int version, int step = 1)
{
    int low = 0;
    int high = static_cast<int>(pool.size()) / step;
    while (low < high)
    {
        int middle = (low + high + 1) / 2;
        if (encoder.encodeData(level, version, false, 0, pool.data(), middle * step))
            low = middle;
        else
            high = middle - 1;
    }
    return pool.substr(0, low * step);
}

}  // namespace qrtest
