#pragma once
// The video stream of a file, decoded frame by frame into RGBA (libavformat, libavcodec,
// libswscale). One thread at a time decodes; the size and the frame duration may be read from any.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d::extension {

struct VideoFrame {
    std::vector<uint8_t> rgba;  // width x height pixels, rows top first
    double seconds = 0;         // when it is shown, from the stream's start
};

class VideoDecoder {
public:
    // The most pixels a frame may have: each costs several RGBA and decoder copies. Frames of more,
    // or with a side longer than an image may have, make the file one that cannot be decoded.
    static constexpr int64_t kMaxPixels = 4096 * 4096;

    // Null when the file cannot be opened or has no video stream that can be decoded.
    static std::unique_ptr<VideoDecoder> open(const std::string& path);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const;
    int height() const;
    double frameDuration() const;  // from the stream's frame rate; 1/25 s when it names none

    // The next frame; false at the end of the stream or on a decoding error.
    bool next(VideoFrame& frame);
    // Continues from the frame shown at `seconds` (the key frame at or before it, decoded up to it).
    bool seek(double seconds);

    struct State;

private:
    explicit VideoDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

}  // namespace cocos2d::extension
