// createFromCache on a cached skeleton against loading the same skeleton from its files for every
// node (the engine's own factory: atlas, page texture and JSON parsed each time), with the skeleton
// file cache warm and emptied; and the load time of skeletons of 400, 4,000 and 40,000 bones. Needs
// a display for the page texture: run under xvfb-run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SpineFileCache.h"
#include "cocos2d.h"
#include "platform/desktop/CCGLViewImpl-desktop.h"
#include "png_file.h"
#include "spine/SkeletonAnimation.h"

USING_NS_CC;
using spine::SkeletonAnimation;

namespace {

constexpr int kParts = 40;  // bones, slots, regions
constexpr int kAnimations = 8;

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A 256 x 256 white page.
std::string pagePng()
{
    swtest::Pixels pixels;
    pixels.width = pixels.height = 256;
    pixels.data.assign(256 * 256 * 4, 0xff);
    return swtest::encodePng(pixels);
}

struct SkeletonFiles {
    std::string json, atlas;
};

// `parts` bones in a chain, each with a slot and a region of its own, and `animations` animations
// keying every bone.
SkeletonFiles writeSkeleton(const std::string& dir, const std::string& name, int parts, int animations)
{
    std::string atlas = "\n" + name + ".png\nsize: 256,256\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    std::string bones = "{\"name\":\"root\"}", slots, skin, timelines;
    for (int i = 0; i < parts; ++i) {
        const std::string n = std::to_string(i);
        atlas += "part" + n + "\n  rotate: false\n  xy: " + std::to_string((i % 8) * 32) + ", " +
                 std::to_string((i / 8 % 8) * 32) + "\n  size: 32, 32\n  orig: 32, 32\n  offset: 0, 0\n  index: -1\n";
        const std::string parent = i == 0 ? std::string("root") : "bone" + std::to_string(i - 1);
        const std::string comma = i ? "," : "";
        bones += ",{\"name\":\"bone" + n + "\",\"parent\":\"" + parent +
                 "\",\"x\":4,\"y\":2,\"rotation\":3,\"length\":10}";
        slots += comma + "{\"name\":\"slot" + n + "\",\"bone\":\"bone" + n + "\",\"attachment\":\"part" + n + "\"}";
        skin += comma + "\"slot" + n + "\":{\"part" + n + "\":{\"width\":32,\"height\":32,\"x\":1,\"y\":1}}";
        timelines += comma + "\"bone" + n +
                     "\":{\"rotate\":[{\"time\":0,\"angle\":0},{\"time\":0.5,\"angle\":20},{\"time\":1,\"angle\":0}],"
                     "\"translate\":[{\"time\":0,\"x\":0,\"y\":0},{\"time\":1,\"x\":3,\"y\":1}]}";
    }
    std::string animationsJson;
    for (int a = 0; a < animations; ++a) {
        animationsJson += std::string(a ? "," : "") + "\"anim" + std::to_string(a) + "\":{\"bones\":{" + timelines + "}}";
    }
    const std::string json = "{\"skeleton\":{\"spine\":\"3.6.53\"},\"bones\":[" + bones + "],\"slots\":[" + slots +
                             "],\"skins\":{\"default\":{" + skin + "}},\"animations\":{" + animationsJson + "}}";
    const SkeletonFiles files{dir + "/" + name + ".json", dir + "/" + name + ".atlas"};
    writeFile(files.atlas, atlas);
    writeFile(files.json, json);
    writeFile(dir + "/" + name + ".png", pagePng());
    return files;
}

std::string g_dir;
SkeletonFiles g_bench;

void BM_CreateFromCache(benchmark::State& state)
{
    SkeletonAnimation::removeAllSkData();
    if (!SkeletonAnimation::addSkDataToCache(g_bench.json, g_bench.atlas, 1.0f, false, "bench")) state.SkipWithError("no load");
    for (auto _ : state) {
        SkeletonAnimation* node = SkeletonAnimation::createFromCache(g_bench.json, g_bench.atlas, 1.0f, false, "bench");
        benchmark::DoNotOptimize(node);
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
    SkeletonAnimation::removeAllSkData();
}
BENCHMARK(BM_CreateFromCache);

void BM_CreateWithFileWarmFileCache(benchmark::State& state)
{
    for (auto _ : state) {
        SkeletonAnimation* node = SkeletonAnimation::createWithFile(g_bench.json, g_bench.atlas);
        if (!node) state.SkipWithError("no load");
        benchmark::DoNotOptimize(node);
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
}
BENCHMARK(BM_CreateWithFileWarmFileCache);

void BM_CreateWithFileFromDisk(benchmark::State& state)
{
    for (auto _ : state) {
        clearSpineFileCache();
        SkeletonAnimation* node = SkeletonAnimation::createWithFile(g_bench.json, g_bench.atlas);
        if (!node) state.SkipWithError("no load");
        benchmark::DoNotOptimize(node);
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
}
BENCHMARK(BM_CreateWithFileFromDisk);

// A skeleton of state.range(0) bones (one animation) loaded from its files, the file cache warm:
// the time should grow with the count, not its square.
void BM_LoadSkeletonOfBones(benchmark::State& state)
{
    const int bones = static_cast<int>(state.range(0));
    const SkeletonFiles files = writeSkeleton(g_dir, "bones" + std::to_string(bones), bones, 1);
    for (auto _ : state) {
        SkeletonAnimation* node = SkeletonAnimation::createWithFile(files.json, files.atlas);
        if (!node) state.SkipWithError("no load");
        benchmark::DoNotOptimize(node);
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.SetComplexityN(bones);
}
BENCHMARK(BM_LoadSkeletonOfBones)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv)
{
    char pattern[] = "/tmp/sw-spine-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) return 1;
    g_dir = dir;
    g_bench = writeSkeleton(dir, "bench", kParts, kAnimations);
    GLViewImpl* view = GLViewImpl::createWithRect("spine bench", Rect(0, 0, 64, 64), 1.0f, false);
    if (!view) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 1;
    }
    Director::getInstance()->setOpenGLView(view);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    clearSpineFileCache();
    Director::getInstance()->end();
    Director::getInstance()->mainLoop();
    std::filesystem::remove_all(dir);
    return 0;
}
