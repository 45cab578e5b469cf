// isSelected on a 256 x 256 sprite against the frame's alpha read from the CPU image.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ZbSpriteUtil.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

constexpr int kSide = 256;

struct Scene256 {
    Image* image = nullptr;
    Sprite* sprite = nullptr;
    bool ok = false;

    Scene256()
    {
        GLViewImpl* view = GLViewImpl::createWithRect("hit test bench", Rect(0, 0, 64, 64), 1.0f, false);
        if (!view) return;
        Director::getInstance()->setOpenGLView(view);
        // A checkerboard of opaque and transparent 8 x 8 blocks.
        std::vector<unsigned char> rgba(kSide * kSide * 4, 0);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (((x / 8) + (y / 8)) % 2 == 0) {
                    unsigned char* p = &rgba[(y * kSide + x) * 4];
                    p[0] = 200;
                    p[3] = 255;
                }
        image = new Image();
        image->initWithRawData(rgba.data(), static_cast<ssize_t>(rgba.size()), kSide, kSide, 8);
        Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(image, "bench-checker");
        sprite = Sprite::createWithTexture(texture);
        sprite->retain();
        ok = sprite != nullptr;
    }
};

Scene256& scene()
{
    static Scene256 s;
    return s;
}

Vec2 pointAt(int i) { return Vec2(static_cast<float>((i * 37) % kSide) + 0.5f, static_cast<float>((i * 91) % kSide) + 0.5f); }

void BM_IsSelected(benchmark::State& state)
{
    if (!scene().ok) {
        state.SkipWithError("no GL window (run under xvfb-run)");
        return;
    }
    int i = 0, hits = 0;
    for (auto _ : state) {
        hits += ZbSpriteUtil::isSelected(scene().sprite, pointAt(i++)) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_IsSelected);

// The reference: the alpha byte of the frame's pixel in the decoded image (y up from the bottom).
void BM_CpuImageAlpha(benchmark::State& state)
{
    if (!scene().ok) {
        state.SkipWithError("no GL window (run under xvfb-run)");
        return;
    }
    const unsigned char* data = scene().image->getData();
    int i = 0, hits = 0;
    for (auto _ : state) {
        const Vec2 p = pointAt(i++);
        const int row = kSide - 1 - static_cast<int>(p.y);
        hits += data[(row * kSide + static_cast<int>(p.x)) * 4 + 3] != 0 ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_CpuImageAlpha);

}  // namespace

BENCHMARK_MAIN();
