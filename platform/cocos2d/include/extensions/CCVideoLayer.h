#pragma once
// A sprite that plays a video file: its frames are decoded on a thread of its own (FFmpeg's
// libraries) and put into the sprite's texture on the main thread at the video's pace, while the
// layer is in the running scene. There is no sound.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "2d/CCSprite.h"

NS_CC_BEGIN
namespace extension {

class VideoDecoder;
struct VideoFrame;

class CCVideoLayer : public Sprite {
public:
    // An empty layer with one reference (not autoreleased); it plays nothing.
    CCVideoLayer();
    ~CCVideoLayer() override;

    // Autoreleased, showing the video's first frame; null when the file cannot be opened or
    // decoded, or its frames are too large (see VideoDecoder::kMaxPixels).
    static CCVideoLayer* create(const char* path);
    bool initWithVideo(const char* path);

    // Plays from where it stands (from the start once it has ended), once.
    void playVideo();
    // The same, over and over when `loop` is set.
    void playVideo(bool loop);
    // Stops and goes back to the start; the frame shown stays.
    void stopVideo();
    // Shows the frame at `seconds` and goes on from there if playing.
    void seek(int seconds);

    // Kept for the scripts that pass one; playback does not use it.
    void registerPlayScriptHandler(int handler) { _playScriptHandler = handler; }
    int getPlayScriptHandler() const { return _playScriptHandler; }

    // Called on the main thread each time the video ends (never for a looping one).
    void setVideoEndCallback(std::function<void()> callback) { _endCallback = std::move(callback); }

    bool isPlaying() const { return _playing; }
    bool isLooping() const { return _loop; }
    // Where the video stands, in seconds from its start.
    double getPlayedSeconds() const { return _clock; }

    void update(float dt) override;

private:
    void show(const VideoFrame& frame);
    void startDecoding();
    void stopDecoding();
    void decodeLoop();
    void rewind(double seconds);

    std::unique_ptr<VideoDecoder> _decoder;
    std::function<void()> _endCallback;
    int _playScriptHandler = 0;
    bool _playing = false;
    std::atomic<bool> _loop{false};
    double _clock = 0;        // main thread: the time the shown frame belongs to
    double _shownUntil = 0;   // main thread: when the shown frame's time is over

    // Between the decoding thread and the main thread.
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<VideoFrame> _frames;
    bool _stopDecoding = false;
    bool _decodeEnded = false;
};

}  // namespace extension
NS_CC_END
