/*
 * Plays a video as a sprite whose texture is overwritten with each frame shown. A background
 * thread decodes into a short queue, while update() on the main thread advances a clock and takes
 * out the frames that have come due. The mutex guards the queue and the end and stop flags; the
 * decoder itself has no lock, so the thread must be joined before the main thread seeks it, reads
 * frames from it or replaces it. Playing, stopping and seeking therefore all go through rewind()
 * or startDecoding().
 */
#include "extensions/CCVideoLayer.h"

#include <new>

#include "VideoDecoder.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCTexture2D.h"

NS_CC_BEGIN
namespace extension {

namespace {
// Decoded frames waiting for their time: enough to ride out a slow frame, little memory.
constexpr size_t kQueuedFrames = 4;
}  // namespace

CCVideoLayer::CCVideoLayer()
{
    Sprite::init();
}

CCVideoLayer::~CCVideoLayer()
{
    stopDecoding();
}

CCVideoLayer* CCVideoLayer::create(const char* path)
{
    auto* layer = new (std::nothrow) CCVideoLayer();
    if (layer == nullptr) return nullptr;
    if (!layer->initWithVideo(path)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCVideoLayer::initWithVideo(const char* path)
{
    if (path == nullptr) return false;
    // A thread from an earlier video would still be using the decoder that is replaced below.
    stopDecoding();
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::open(FileUtils::getInstance()->fullPathForFilename(path));
    VideoFrame first;
    if (!decoder || !decoder->next(first)) return false;
    auto* texture = new (std::nothrow) Texture2D();
    const int w = decoder->width();
    const int h = decoder->height();
    if (texture == nullptr || !texture->initWithData(first.rgba.data(), static_cast<ssize_t>(first.rgba.size()),
                                                     Texture2D::PixelFormat::RGBA8888, w, h, Size(w, h))) {
        CC_SAFE_RELEASE(texture);
        return false;
    }
    const bool ok = initWithTexture(texture);
    // The sprite holds its own reference by now, so the one from new is given up whether or not
    // the call worked.
    texture->release();
    if (!ok) return false;
    _decoder = std::move(decoder);
    // The first frame is already on screen as the texture, so the clock starts at its time and the
    // queue goes on with the second.
    _clock = first.seconds;
    _shownUntil = first.seconds + _decoder->frameDuration();
    return true;
}

void CCVideoLayer::show(const VideoFrame& frame)
{
    if (_texture) _texture->updateWithData(frame.rgba.data(), 0, 0, _decoder->width(), _decoder->height());
    _shownUntil = frame.seconds + _decoder->frameDuration();
}

void CCVideoLayer::playVideo()
{
    playVideo(false);
}

void CCVideoLayer::playVideo(bool loop)
{
    _loop = loop;
    if (_decoder == nullptr || _playing) return;
    bool ended = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        ended = _decodeEnded && _frames.empty();
    }
    // A video that has played to its end has nothing left to decode, so playing again starts from
    // the beginning. After a mere pause in the queue the test fails and playback goes on where it
    // was.
    if (ended) rewind(0);
    _playing = true;
    startDecoding();
    scheduleUpdate();
}

void CCVideoLayer::stopVideo()
{
    if (_decoder == nullptr) return;
    _playing = false;
    unscheduleUpdate();
    // The first frame is queued but not shown: the picture stays on the last one until playback
    // starts again.
    rewind(0);
}

void CCVideoLayer::seek(int seconds)
{
    if (_decoder == nullptr) return;
    rewind(seconds);
    VideoFrame frame;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_frames.empty()) {
            frame = std::move(_frames.front());
            _frames.pop_front();
        }
    }
    // The target frame is shown at once, even when the video is not playing. The clock takes that
    // frame's own time, which can differ from the whole second asked for.
    if (!frame.rgba.empty()) {
        show(frame);
        _clock = frame.seconds;
    }
    if (_playing) startDecoding();
}

// Stops the decoding thread and puts the decoder at `seconds`, with the first frame from there
// (if any) queued.
void CCVideoLayer::rewind(double seconds)
{
    stopDecoding();
    std::lock_guard<std::mutex> lock(_mutex);
    _frames.clear();
    _decodeEnded = false;
    _clock = seconds;
    VideoFrame frame;
    if (_decoder->seek(seconds) && _decoder->next(frame)) {
        _frames.push_back(std::move(frame));
    } else {
        _decodeEnded = true;
    }
}

void CCVideoLayer::startDecoding()
{
    // A thread that has run to its end is still joinable, so stopDecoding() must come before a new
    // start.
    if (_thread.joinable()) return;
    _stopDecoding = false;
    _thread = std::thread(&CCVideoLayer::decodeLoop, this);
}

void CCVideoLayer::stopDecoding()
{
    if (!_thread.joinable()) return;
    {
        // The flag changes under the mutex so that the thread cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopDecoding = true;
    }
    _wake.notify_all();
    _thread.join();
}

void CCVideoLayer::decodeLoop()
{
    double loopOffset = 0;  // a looping video's times go on growing, so the main clock never turns back
    double lastSeconds = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_frames.empty()) lastSeconds = _frames.back().seconds;
        if (_decodeEnded) return;
    }
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // Sleeps while the queue is full; update() wakes it after taking frames out. Decoding
            // then runs without the lock, so a slow frame does not hold up the main thread.
            _wake.wait(lock, [this] { return _stopDecoding || _frames.size() < kQueuedFrames; });
            if (_stopDecoding) return;
        }
        VideoFrame frame;
        bool decoded = _decoder->next(frame);
        if (!decoded && _loop) {
            // lastSeconds already includes earlier rounds, so the offset builds up. With a last
            // frame at 9.96 and a frame duration of 0.04, the second round starts at 10.0 and the
            // third at 20.0.
            loopOffset = lastSeconds + _decoder->frameDuration();
            decoded = _decoder->seek(0) && _decoder->next(frame);
            frame.seconds += loopOffset;
        } else if (decoded) {
            frame.seconds += loopOffset;
        }
        std::lock_guard<std::mutex> lock(_mutex);
        if (!decoded) {
            _decodeEnded = true;
            return;
        }
        lastSeconds = frame.seconds;
        _frames.push_back(std::move(frame));
    }
}

void CCVideoLayer::update(float dt)
{
    if (!_playing || _decoder == nullptr) return;
    _clock += dt;
    VideoFrame due;
    bool ended = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Late frames are skipped, not shown in a burst: with frames at 0.00, 0.04 and 0.08 and
        // the clock at 0.09, just the last is kept.
        while (!_frames.empty() && _frames.front().seconds <= _clock) {
            due = std::move(_frames.front());
            _frames.pop_front();
        }
        ended = _decodeEnded && _frames.empty();
    }
    _wake.notify_one();
    if (!due.rgba.empty()) show(due);
    // An empty queue is not the end yet: the last frame stays up for its full duration.
    if (!ended || _clock < _shownUntil) return;

    // Playback is fully wound down before the callback runs, so the callback may call playVideo()
    // and have the video start over.
    _playing = false;
    unscheduleUpdate();
    stopDecoding();
    // A copy: the callback may set another one.
    std::function<void()> callback = _endCallback;
    if (callback) callback();
}

}  // namespace extension
NS_CC_END
