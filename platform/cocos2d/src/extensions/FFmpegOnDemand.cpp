// FFmpeg's libraries for the video decoder, loaded on first use (see OnDemandLibrary.h).
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/macros.h>
#include <libswscale/swscale.h>
}

#include "OnDemandLibrary.h"

namespace {

using cocos2d::ondemand::openLibrary;

// The handle is opened by the first forwarder that needs it and kept for the life of the process;
// the static's initialisation is thread-safe. The major version comes from the headers compiled
// against, so a header major of 58 asks for "libavutil.so.58" and structures laid out by those
// headers match the library.
void* avutil()
{
    static void* const handle = openLibrary("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
    return handle;
}

// libavcodec depends on libavutil, and the dynamic loader maps a library once per process. The
// frames and log level handled through avutil() thus belong to the same libavutil that the codecs
// use, provided the majors agree.
void* avcodec()
{
    static void* const handle = openLibrary("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
    return handle;
}

// Opening this one brings in libavcodec and libavutil as its dependencies, but their functions are
// still looked up through their own handles.
void* avformat()
{
    static void* const handle = openLibrary("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
    return handle;
}

// Loaded separately from the others, at the first scaling call.
void* swscale()
{
    static void* const handle = openLibrary("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR));
    return handle;
}

}  // namespace

extern "C" {

// The definition must keep the exact name and signature of the FFmpeg header: SW_ON_DEMAND takes
// the type of `real` from it and the symbol name from its spelling. The same pattern holds for the
// forwarders below, and a symbol the library lacks ends the process at the first call, not at
// start-up.
int avformat_open_input(AVFormatContext** ps, const char* url, const AVInputFormat* fmt, AVDictionary** options)
{
    SW_ON_DEMAND(avformat, avformat_open_input);
    return real(ps, url, fmt, options);
}

int avformat_find_stream_info(AVFormatContext* ic, AVDictionary** options)
{
    SW_ON_DEMAND(avformat, avformat_find_stream_info);
    return real(ic, options);
}

// The double pointer goes through untouched, so it is the caller's own variable that the library
// sets to null.
void avformat_close_input(AVFormatContext** s)
{
    SW_ON_DEMAND(avformat, avformat_close_input);
    real(s);
}

int av_find_best_stream(AVFormatContext* ic, enum AVMediaType type, int wanted_stream_nb, int related_stream,
                        const AVCodec** decoder_ret, int flags)
{
    SW_ON_DEMAND(avformat, av_find_best_stream);
    return real(ic, type, wanted_stream_nb, related_stream, decoder_ret, flags);
}

int av_read_frame(AVFormatContext* s, AVPacket* pkt)
{
    SW_ON_DEMAND(avformat, av_read_frame);
    return real(s, pkt);
}

int av_seek_frame(AVFormatContext* s, int stream_index, int64_t timestamp, int flags)
{
    SW_ON_DEMAND(avformat, av_seek_frame);
    return real(s, stream_index, timestamp, flags);
}

// The rational comes back by value, which works because caller and library share the header's
// definition of the structure.
AVRational av_guess_frame_rate(AVFormatContext* ctx, AVStream* stream, AVFrame* frame)
{
    SW_ON_DEMAND(avformat, av_guess_frame_rate);
    return real(ctx, stream, frame);
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec)
{
    SW_ON_DEMAND(avcodec, avcodec_alloc_context3);
    return real(codec);
}

void avcodec_flush_buffers(AVCodecContext* avctx)
{
    SW_ON_DEMAND(avcodec, avcodec_flush_buffers);
    real(avctx);
}

void avcodec_free_context(AVCodecContext** avctx)
{
    SW_ON_DEMAND(avcodec, avcodec_free_context);
    real(avctx);
}

int avcodec_open2(AVCodecContext* avctx, const AVCodec* codec, AVDictionary** options)
{
    SW_ON_DEMAND(avcodec, avcodec_open2);
    return real(avctx, codec, options);
}

int avcodec_parameters_to_context(AVCodecContext* codec, const AVCodecParameters* par)
{
    SW_ON_DEMAND(avcodec, avcodec_parameters_to_context);
    return real(codec, par);
}

int avcodec_receive_frame(AVCodecContext* avctx, AVFrame* frame)
{
    SW_ON_DEMAND(avcodec, avcodec_receive_frame);
    return real(avctx, frame);
}

int avcodec_send_packet(AVCodecContext* avctx, const AVPacket* avpkt)
{
    SW_ON_DEMAND(avcodec, avcodec_send_packet);
    return real(avctx, avpkt);
}

// Packets belong to libavcodec, while the frame functions further down belong to libavutil; a
// forwarder naming the wrong library could fail its look-up and abort.
AVPacket* av_packet_alloc(void)
{
    SW_ON_DEMAND(avcodec, av_packet_alloc);
    return real();
}

void av_packet_free(AVPacket** pkt)
{
    SW_ON_DEMAND(avcodec, av_packet_free);
    real(pkt);
}

void av_packet_unref(AVPacket* pkt)
{
    SW_ON_DEMAND(avcodec, av_packet_unref);
    real(pkt);
}

AVFrame* av_frame_alloc(void)
{
    SW_ON_DEMAND(avutil, av_frame_alloc);
    return real();
}

void av_frame_free(AVFrame** frame)
{
    SW_ON_DEMAND(avutil, av_frame_free);
    real(frame);
}

void av_frame_unref(AVFrame* frame)
{
    SW_ON_DEMAND(avutil, av_frame_unref);
    real(frame);
}

int av_dict_set(AVDictionary** pm, const char* key, const char* value, int flags)
{
    SW_ON_DEMAND(avutil, av_dict_set);
    return real(pm, key, value, flags);
}

void av_dict_free(AVDictionary** m)
{
    SW_ON_DEMAND(avutil, av_dict_free);
    real(m);
}

// Even this small setting loads libavutil if nothing has done so yet.
void av_log_set_level(int level)
{
    SW_ON_DEMAND(avutil, av_log_set_level);
    real(level);
}

void sws_freeContext(struct SwsContext* swsContext)
{
    SW_ON_DEMAND(swscale, sws_freeContext);
    real(swsContext);
}

// The library may reuse the given context or free it and return another, so callers must keep the
// returned pointer in place of the one passed in.
struct SwsContext* sws_getCachedContext(struct SwsContext* context, int srcW, int srcH, enum AVPixelFormat srcFormat,
                                        int dstW, int dstH, enum AVPixelFormat dstFormat, int flags,
                                        SwsFilter* srcFilter, SwsFilter* dstFilter, const double* param)
{
    SW_ON_DEMAND(swscale, sws_getCachedContext);
    return real(context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param);
}

// The slice and stride arrays are passed on as pointers; nothing is copied here.
int sws_scale(struct SwsContext* c, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
              int srcSliceH, uint8_t* const dst[], const int dstStride[])
{
    SW_ON_DEMAND(swscale, sws_scale);
    return real(c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride);
}

}  // extern "C"
