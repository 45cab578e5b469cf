// QrNode for a 100-character URL: creating the node (encoding and building its drawing), and
// creating it and saving it as a PNG, against libqrencode's encoding of the same text and that
// plus writing the same image with libpng directly. Saving needs a display: run under xvfb-run.
#include <benchmark/benchmark.h>
#include <png.h>
#include <qrencode.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CCLuaEngine.h"
#include "QrNode.h"
#include "cocos2d.h"
#include "tolua_fix.h"

namespace {

const std::string kUrl =
    "https://play.stonewake.example.com/download/client?channel=102&server=7&ref=qr-login-2144&lang=zh-cn";
const int kSize = 200;      // the binding's defaults
const int kPointSize = 5;

void drainPool() { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

void BM_QrNode_Create(benchmark::State& state)
{
    for (auto _ : state) {
        QrNode* node = QrNode::createQrNode(kUrl, kSize, kPointSize, 0, 0, true, -1);
        benchmark::DoNotOptimize(node);
        if (node == nullptr) state.SkipWithError("no node");
        drainPool();
    }
}

QRcode* encodeWithLibqrencode()
{
    return QRcode_encodeString(kUrl.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
}

void BM_Libqrencode_Encode(benchmark::State& state)
{
    for (auto _ : state) {
        QRcode* code = encodeWithLibqrencode();
        benchmark::DoNotOptimize(code);
        QRcode_free(code);
    }
}

// The image a save gives: kSize pixels square, RGBA, the symbol and its one-module zone scaled in.
bool writeSymbolPng(const QRcode& code, const std::string& path)
{
    const int modules = code.width + 2;
    std::vector<unsigned char> rgba(static_cast<size_t>(kSize) * kSize * 4, 255);
    for (int py = 0; py < kSize; ++py) {
        const int y = py * modules / kSize - 1;
        for (int px = 0; px < kSize; ++px) {
            const int x = px * modules / kSize - 1;
            const bool dark = x >= 0 && y >= 0 && x < code.width && y < code.width && (code.data[y * code.width + x] & 1);
            if (dark) std::memset(&rgba[(static_cast<size_t>(py) * kSize + px) * 4], 0, 3);
        }
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = kSize;
    png.height = kSize;
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

void BM_Libqrencode_EncodeAndWritePng(benchmark::State& state)
{
    const std::string path = "/tmp/qrnode_bench_libqrencode.png";
    for (auto _ : state) {
        QRcode* code = encodeWithLibqrencode();
        if (code == nullptr || !writeSymbolPng(*code, path)) state.SkipWithError("no image");
        QRcode_free(code);
    }
    std::remove(path.c_str());
}

// A window for the GL context and the frames that run the deferred save, and the Lua engine
// whose function receives the path.
bool openWindow()
{
    static bool opened = [] {
        auto* view = cocos2d::GLViewImpl::createWithRect("qrnode bench", cocos2d::Rect(0, 0, 64, 64), 1.0f, false);
        if (view == nullptr) return false;
        cocos2d::Director::getInstance()->setOpenGLView(view);
        cocos2d::FileUtils::getInstance()->setWritablePath("/tmp/qrnode_bench/");
        return true;
    }();
    return opened;
}

void BM_QrNode_CreateAndSave(benchmark::State& state)
{
    if (!openWindow()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    cocos2d::LuaStack* stack = cocos2d::LuaEngine::getInstance()->getLuaStack();
    lua_State* L = stack->getLuaState();
    luaL_dostring(L, "saves = 0  onSaved = function(path) saves = saves + 1 end");
    int frames = 0;
    for (auto _ : state) {
        QrNode* node = QrNode::createQrNode(kUrl, kSize, kPointSize, 0, 0, true, -1);
        lua_getglobal(L, "onSaved");
        const int handler = toluafix_ref_function(L, lua_gettop(L), 0);
        lua_pop(L, 1);
        lua_getglobal(L, "saves");
        const int before = static_cast<int>(lua_tointeger(L, -1));
        lua_pop(L, 1);
        if (node == nullptr || !node->saveQrToFile("qrnode_bench.png", handler)) {
            state.SkipWithError("no save");
            break;
        }
        for (int saves = before; saves == before; ++frames) {
            cocos2d::Director::getInstance()->mainLoop();
            lua_getglobal(L, "saves");
            saves = static_cast<int>(lua_tointeger(L, -1));
            lua_pop(L, 1);
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_QrNode_Create)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QrNode_CreateAndSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Libqrencode_Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Libqrencode_EncodeAndWritePng)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
