// The video layer's cost per frame: decoding a frame, converting it to RGBA and uploading it into
// the sprite's texture (what the layer's thread and its update do for each frame), on a 640x360
// video of 300 frames at 30 frames a second, against FFmpeg's own decoder on the same file
// (`ffmpeg -threads 1 -i file -f null -`, which decodes and drops every frame; its start-up is
// measured apart, on the first frame alone).
#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <string>

#include "VideoDecoder.h"
#include "platform/desktop/CCGLViewImpl-desktop.h"
#include "renderer/CCTexture2D.h"
#include "test_videos.h"

namespace {

constexpr int kWidth = 640, kHeight = 360, kFps = 30, kSeconds = 10;

const std::string& video()
{
    static const std::string path = [] {
        std::filesystem::create_directories("/tmp/sw-bench-video");
        const std::string file = "/tmp/sw-bench-video/pattern-640x360.mp4";
        if (!extensions_test::makeTestPatternVideo(file, kSeconds, kWidth, kHeight, kFps)) return std::string();
        return file;
    }();
    return path;
}

// `ffmpeg -threads 1 -i video -f null -`, limited to `frames` frames.
void ffmpegDecode(benchmark::State& state, const char* frames)
{
    if (video().empty()) return state.SkipWithError("ffmpeg could not make the video");
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl("/usr/bin/ffmpeg", "ffmpeg", "-nostdin", "-threads", "1", "-i", video().c_str(), "-frames:v", frames,
                  "-f", "null", "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("ffmpeg failed");
    }
    state.SetItemsProcessed(state.iterations() * std::stoi(frames));
}

void BM_FfmpegDecodeToNull(benchmark::State& state)
{
    ffmpegDecode(state, "300");
}

// The same process stopping after the first frame: its start-up, to take off the figure above.
void BM_FfmpegFirstFrameOnly(benchmark::State& state)
{
    ffmpegDecode(state, "1");
}

void BM_VideoLayerDecodeAndUpload(benchmark::State& state)
{
    if (video().empty()) return state.SkipWithError("ffmpeg could not make the video");
    // The engine's own window, for its GL context.
    static cocos2d::GLViewImpl* view =
        cocos2d::GLViewImpl::createWithRect("video bench", cocos2d::Rect(0, 0, 64, 64), 1.0f, false);
    if (view == nullptr) return state.SkipWithError("no display (run under xvfb-run)");
    {
        cocos2d::Texture2D texture;
        texture.initWithData(nullptr, 0, cocos2d::Texture2D::PixelFormat::RGBA8888, kWidth, kHeight,
                             cocos2d::Size(kWidth, kHeight));
        int64_t frames = 0;
        for (auto _ : state) {
            auto decoder = cocos2d::extension::VideoDecoder::open(video());
            cocos2d::extension::VideoFrame frame;
            while (decoder && decoder->next(frame)) {
                texture.updateWithData(frame.rgba.data(), 0, 0, kWidth, kHeight);
                ++frames;
            }
            glFinish();
        }
        state.SetItemsProcessed(frames);
    }
}

}  // namespace

BENCHMARK(BM_FfmpegFirstFrameOnly)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_FfmpegDecodeToNull)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_VideoLayerDecodeAndUpload)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_MAIN();
