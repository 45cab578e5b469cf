// Base64 of 1 MiB against OpenSSL's block coder, in the same run. Compare the rates of each pair
// (Encode/Ours with Encode/OpenSsl, Decode/Ours with Decode/OpenSsl), and AppHepler's escaped
// forms with its unescaped ones (EncodeEscaped with EncodeUnescaped, DecodeEscaped with
// DecodeUnescaped).
#include <openssl/evp.h>

#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "AppHepler.h"
#include "Base64.h"

namespace {

constexpr size_t kSize = 1 << 20;

const std::string& bytes()
{
    static const std::string data = [] {
        std::mt19937 random(1);
        std::uniform_int_distribution<int> byte(0, 255);
        std::string s(kSize, '\0');
        for (char& c : s) c = static_cast<char>(byte(random));
        return s;
    }();
    return data;
}

const unsigned char* u8(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

const std::string& text()
{
    static const std::string encoded = base64_encode(u8(bytes()), static_cast<unsigned int>(bytes().size()));
    return encoded;
}

void Encode_Ours(benchmark::State& state)
{
    for (auto _ : state) {
        std::string out = base64_encode(u8(bytes()), static_cast<unsigned int>(bytes().size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}

void Encode_OpenSsl(benchmark::State& state)
{
    for (auto _ : state) {
        // The same work as ours: a fresh string of the encoded size.
        std::string out(text().size() + 1, '\0');
        const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]), u8(bytes()),
                                           static_cast<int>(bytes().size()));
        out.resize(static_cast<size_t>(length));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}

void Decode_Ours(benchmark::State& state)
{
    for (auto _ : state) {
        std::string out = base64_decode(text());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}

void Decode_OpenSsl(benchmark::State& state)
{
    for (auto _ : state) {
        std::string out(text().size() / 4 * 3, '\0');
        const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(&out[0]), u8(text()),
                                           static_cast<int>(text().size()));
        out.resize(static_cast<size_t>(length));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}

void Url(benchmark::State& state, bool encode, bool escape)
{
    const std::string input = encode ? bytes() : AppHepler::base_encode(bytes(), escape);
    for (auto _ : state) {
        std::string out = encode ? AppHepler::base_encode(input, escape) : AppHepler::base_decode(input, escape);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}

void EncodeUnescaped(benchmark::State& state) { Url(state, true, false); }
void EncodeEscaped(benchmark::State& state) { Url(state, true, true); }
void DecodeUnescaped(benchmark::State& state) { Url(state, false, false); }
void DecodeEscaped(benchmark::State& state) { Url(state, false, true); }

BENCHMARK(Encode_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(Encode_OpenSsl)->Unit(benchmark::kMicrosecond);
BENCHMARK(Decode_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(Decode_OpenSsl)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncodeUnescaped)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncodeEscaped)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeUnescaped)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeEscaped)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
