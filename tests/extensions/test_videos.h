#pragma once
// Short videos made by the ffmpeg tool for the video-layer tests and benchmark.

#include <string>

namespace extensions_test {

// A video of plain colours, `seconds` each, in order ("red", "blue", ...), at `fps` frames a
// second, written to `path` (MPEG-4 part 2 in an MP4 file). False when ffmpeg failed.
bool makeColourVideo(const std::string& path, const std::string& colours, double seconds, int width, int height,
                     int fps);

// One red frame, written to `path` (Motion JPEG in a Matroska file: sides up to 65535).
bool makeStillVideo(const std::string& path, int width, int height);

// ffmpeg's moving test pattern: `seconds` long, written to `path`.
bool makeTestPatternVideo(const std::string& path, double seconds, int width, int height, int fps);

}  // namespace extensions_test
