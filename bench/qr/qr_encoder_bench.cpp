// Encoding speed of QrEncoder against libqrencode's QRcode_encodeString at the same level:
// a 100-character URL and a near-full version-40 symbol, automatic version and mask on both.
#include <benchmark/benchmark.h>
#include <qrencode.h>

#include <memory>
#include <string>

#include "QrEncoder.h"

namespace {

const std::string kUrl =
    "https://play.stonewake.example.com/download/client?channel=102&server=7&ref=qr-login-2144&lang=zh-cn";

std::string nearFullVersion40()
{
    // 2,900 bytes of lower-case text: one 8-bit segment, version 40 at level L (2,953 at most).
    const std::string unit = "stonewake keeps its scripts beside the engine; ";
    std::string text;
    while (text.size() < 2900)
        text += unit;
    text.resize(2900);
    return text;
}

const std::string kNearFull = nearFullVersion40();

void ownEncoder(benchmark::State& state, const std::string& text, int expectedVersion)
{
    auto encoder = std::make_unique<QrEncoder>();
    for (auto _ : state)
    {
        bool ok = encoder->encodeData(QrEncoder::kLevelL, 0, true, -1, text.c_str(), 0);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(encoder->modules[0][0]);
    }
    if (encoder->version != expectedVersion)
        state.SkipWithError("unexpected version");
}

void libqrencode(benchmark::State& state, const std::string& text, int expectedVersion)
{
    int version = 0;
    for (auto _ : state)
    {
        QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
        benchmark::DoNotOptimize(code);
        version = code ? code->version : 0;
        QRcode_free(code);
    }
    if (version != expectedVersion)
        state.SkipWithError("unexpected version");
}

void BM_QrEncoder_Url100(benchmark::State& state) { ownEncoder(state, kUrl, 5); }
void BM_Libqrencode_Url100(benchmark::State& state) { libqrencode(state, kUrl, 5); }
void BM_QrEncoder_NearFullVersion40(benchmark::State& state) { ownEncoder(state, kNearFull, 40); }
void BM_Libqrencode_NearFullVersion40(benchmark::State& state) { libqrencode(state, kNearFull, 40); }

BENCHMARK(BM_QrEncoder_Url100);
BENCHMARK(BM_Libqrencode_Url100);
BENCHMARK(BM_QrEncoder_NearFullVersion40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Libqrencode_NearFullVersion40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
