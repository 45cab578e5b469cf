/*
 * Opens a media file, picks its best video stream and turns each picture into RGBA of one fixed
 * size. open() builds a State step by step and hands it to the decoder only when complete. After
 * that next() pulls pictures through State::receive(), drops those before a seek target and scales
 * the rest. seek() moves the file position and resets the codec, and next() does the remaining
 * decoding up to the target. The State is shared without a lock, so calls to next() and seek()
 * must not overlap.
 */
#include "VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <mutex>
#include <string>
#include <vector>

#include "base/CCConsole.h"
#include "platform/CCImage.h"

namespace cocos2d::extension {

namespace {

struct FrameSize {
    int width = 0, height = 0;  // 0 when not known

    // An unknown size of 0 passes, so open() asks for positive sides once the codec is open. The
    // product is taken in 64 bits: 4096 x 4097 is 16781312, over the 16777216 allowed.
    bool allowed() const
    {
        return width <= Image::kMaxSide && height <= Image::kMaxSide &&
               static_cast<int64_t>(width) * height <= VideoDecoder::kMaxPixels;
    }
};

FrameSize sizeOf(const AVCodecParameters* parameters)
{
    return {parameters->width, parameters->height};
}

// Probing decodes a few frames of every stream: its decoders refuse larger frames before they
// allocate them.
int findStreamInfo(AVFormatContext* format)
{
    const std::string maxPixels = std::to_string(VideoDecoder::kMaxPixels);
    // avformat_find_stream_info expects one dictionary for each stream present at the call, in
    // stream order.
    std::vector<AVDictionary*> options(format->nb_streams, nullptr);
    for (AVDictionary*& streamOptions : options) av_dict_set(&streamOptions, "max_pixels", maxPixels.c_str(), 0);
    const int result = avformat_find_stream_info(format, options.empty() ? nullptr : options.data());
    // The call leaves the options it did not use in the dictionaries, which remain ours to free.
    for (AVDictionary*& streamOptions : options) av_dict_free(&streamOptions);
    return result;
}

}  // namespace

// Owns the FFmpeg objects. The free functions in the destructor accept null members, so open() can
// return at any stage and leave the cleanup to the unique_ptr.
struct VideoDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* decoded = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    int width = 0, height = 0;  // as opened: every frame is scaled to it, and the main thread may ask
    double timeBase = 0;
    double frameDuration = 1.0 / 25;
    double skipUntil = -1;  // after a seek: frames before this are decoded and dropped
    // Set once the file gives no more packets; the codec then only hands out the pictures it still
    // holds, until a seek clears it.
    bool draining = false;

    ~State()
    {
        sws_freeContext(scaler);
        av_frame_free(&decoded);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // The next decoded picture into `decoded`; false at the end or on an error.
    bool receive()
    {
        // Asks the codec for a picture first and feeds it a packet only on EAGAIN, as one picture
        // may need several packets and one packet may not yield any.
        for (;;) {
            const int got = avcodec_receive_frame(codec, decoded);
            if (got == 0) return true;
            if (got != AVERROR(EAGAIN)) return false;
            if (draining) return false;
            if (av_read_frame(format, packet) < 0) {
                draining = true;
                // A null packet starts draining; without it the last delayed pictures would be
                // lost.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream && avcodec_send_packet(codec, packet) < 0) {
                av_packet_unref(packet);
                return false;
            }
            // Packets of other streams end here too. The codec keeps its own reference to what it
            // was sent, so ours is dropped before the next read.
            av_packet_unref(packet);
        }
    }

    // Timestamps count from the stream's start: pts 99000 with start 9000 and a time base of
    // 1/90000 is 1.0 s. A picture without a timestamp counts as 0.
    double secondsOf(const AVFrame* frame) const
    {
        const int64_t pts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        const int64_t start = format->streams[stream]->start_time;
        return pts == AV_NOPTS_VALUE ? 0 : static_cast<double>(pts - (start == AV_NOPTS_VALUE ? 0 : start)) * timeBase;
    }
};

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path)
{
    // Our own log line says what failed; FFmpeg's would only repeat it on standard error.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
    auto state = std::make_unique<State>();
    if (avformat_open_input(&state->format, path.c_str(), nullptr, nullptr) < 0) {
        cocos2d::log("CCVideoLayer: cannot open %s", path.c_str());
        return nullptr;
    }
    // Probing forgets a size that its decoders refused: the sizes the header states count too.
    std::vector<FrameSize> statedSizes;
    for (unsigned i = 0; i < state->format->nb_streams; ++i) {
        statedSizes.push_back(sizeOf(state->format->streams[i]->codecpar));
    }
    const AVCodec* decoder = nullptr;
    if (findStreamInfo(state->format) < 0 ||
        (state->stream = av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0)) < 0) {
        cocos2d::log("CCVideoLayer: no video stream in %s", path.c_str());
        return nullptr;
    }
    AVStream* stream = state->format->streams[state->stream];
    const size_t index = static_cast<size_t>(state->stream);
    // Probing can add streams the header did not list; those have no stated size and pass as 0x0.
    const FrameSize stated = index < statedSizes.size() ? statedSizes[index] : FrameSize();
    for (const FrameSize size : {stated, sizeOf(stream->codecpar)}) {
        if (!size.allowed()) {
            cocos2d::log("CCVideoLayer: the frames of %s are too large (%dx%d)", path.c_str(), size.width, size.height);
            return nullptr;
        }
    }
    state->codec = avcodec_alloc_context3(decoder);
    if (state->codec == nullptr || avcodec_parameters_to_context(state->codec, stream->codecpar) < 0) {
        cocos2d::log("CCVideoLayer: cannot decode %s", path.c_str());
        return nullptr;
    }
    state->codec->max_pixels = VideoDecoder::kMaxPixels;  // also for a size that changes mid-stream
    if (avcodec_open2(state->codec, decoder, nullptr) < 0 || state->codec->width <= 0 || state->codec->height <= 0 ||
        !FrameSize{state->codec->width, state->codec->height}.allowed()) {
        cocos2d::log("CCVideoLayer: cannot decode %s", path.c_str());
        return nullptr;
    }
    state->decoded = av_frame_alloc();
    state->packet = av_packet_alloc();
    if (state->decoded == nullptr || state->packet == nullptr) return nullptr;
    state->width = state->codec->width;
    state->height = state->codec->height;
    state->timeBase = av_q2d(stream->time_base);
    const AVRational rate = av_guess_frame_rate(state->format, stream, nullptr);
    // The duration is the inverse of the rate: 30000/1001 frames a second give 1001/30000, about
    // 0.033 s.
    if (rate.num > 0 && rate.den > 0) state->frameDuration = av_q2d(av_inv_q(rate));
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : _state(std::move(state)) {}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const
{
    return _state->width;
}

int VideoDecoder::height() const
{
    return _state->height;
}

double VideoDecoder::frameDuration() const
{
    return _state->frameDuration;
}

bool VideoDecoder::next(VideoFrame& frame)
{
    State& s = *_state;
    for (;;) {
        if (!s.receive()) return false;
        frame.seconds = s.secondsOf(s.decoded);
        // Half a frame of tolerance absorbs rounding: at 25 frames a second and a target of 1.00
        // s, the frame at 0.96 is dropped (0.98 < 1.00) and one at 0.99 is kept.
        if (frame.seconds + s.frameDuration / 2 < s.skipUntil) continue;
        s.skipUntil = -1;
        break;
    }
    const int w = s.width;
    const int h = s.height;
    // Returns the same context while the source size and format stay the same and replaces it when
    // they change, so a change mid-stream still yields the opened size.
    s.scaler = sws_getCachedContext(s.scaler, s.decoded->width, s.decoded->height,
                                    static_cast<AVPixelFormat>(s.decoded->format), w, h, AV_PIX_FMT_RGBA,
                                    SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (s.scaler == nullptr) return false;
    // Rows are packed without padding, w * 4 bytes each, which the stride below relies on.
    frame.rgba.resize(static_cast<size_t>(w) * h * 4);
    uint8_t* planes[4] = {frame.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {w * 4, 0, 0, 0};
    sws_scale(s.scaler, s.decoded->data, s.decoded->linesize, 0, s.decoded->height, planes, strides);
    av_frame_unref(s.decoded);
    return true;
}

bool VideoDecoder::seek(double seconds)
{
    State& s = *_state;
    if (seconds < 0) seconds = 0;
    const int64_t start = s.format->streams[s.stream]->start_time;
    // Inverse of secondsOf: 2.5 s with a time base of 1/1000 and start 100 is 2600.
    const int64_t target = static_cast<int64_t>(seconds / s.timeBase) + (start == AV_NOPTS_VALUE ? 0 : start);
    if (av_seek_frame(s.format, s.stream, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Pictures buffered from the old position must go before decoding resumes, and a drained codec
    // accepts packets again only after a flush. A failed seek returns before any of this.
    avcodec_flush_buffers(s.codec);
    s.draining = false;
    s.skipUntil = seconds;
    return true;
}

}  // namespace cocos2d::extension
