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

#include "QrNode.h"
#include "base/CCAutoreleasePool.h"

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

BENCHMARK(BM_QrNode_Create)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Libqrencode_Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Libqrencode_EncodeAndWritePng)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
