// Decrypting is on the path of every script and resource the host loads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "xxtea.h"
#include "zip_container.h"

namespace {

const std::string kKey = "0123456789abcdef";

const unsigned char* u8(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Script-like text: repetitive, as Lua sources are.
std::string scriptText(std::size_t size) {
  const std::string line = "local function update(dt) self.x = self.x + self.vx * dt end\n";
  std::string s;
  while (s.size() < size) s += line;
  s.resize(size);
  return s;
}

std::string encrypted(const std::string& payload) {
  std::uint32_t len = 0;
  unsigned char* c = xxtea_encrypt(u8(payload), payload.size(), u8(kKey), kKey.size(), &len);
  std::string out(reinterpret_cast<char*>(c), len);
  std::free(c);
  return out;
}

void decrypt(benchmark::State& state, const std::string& cipher, std::size_t contentSize) {
  for (auto _ : state) {
    std::uint32_t len = 0;
    unsigned char* out = xxtea_decrypt(u8(cipher), cipher.size(), u8(kKey), kKey.size(), &len);
    benchmark::DoNotOptimize(out);
    std::free(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * contentSize));
}

void BM_DecryptPlain(benchmark::State& state) {
  const std::string text = scriptText(state.range(0));
  decrypt(state, encrypted(text), text.size());
}

void BM_DecryptContainer(benchmark::State& state) {
  const std::string text = scriptText(state.range(0));
  std::uint32_t len = 0;
  unsigned char* packed = zip_container_pack(u8(text), text.size(), &len);
  const std::string container(reinterpret_cast<char*>(packed), len);
  std::free(packed);
  decrypt(state, encrypted(container), text.size());
}

// The limit the cipher is held to: the published XXTEA decipher loop over words already in
// memory, with nothing around it (no byte packing, no length check, no allocation).
#define REFERENCE_MX (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)))
void referenceDecipher(std::uint32_t* v, std::uint32_t n, const std::uint32_t k[4]) {
  const std::uint32_t delta = 0x9E3779B9u;
  std::uint32_t rounds = 6 + 52 / n, sum = rounds * delta, y = v[0], z, e, p;
  do {
    e = (sum >> 2) & 3;
    for (p = n - 1; p > 0; p--) {
      z = v[p - 1];
      y = v[p] -= REFERENCE_MX;
    }
    z = v[n - 1];
    y = v[0] -= REFERENCE_MX;
    sum -= delta;
  } while (--rounds);
}
#undef REFERENCE_MX

// The reference pass over a ciphertext: a copy of its words (the loop works in place; this
// machine is little-endian, as the format is), then the decipher loop.
void referencePass(const std::string& cipher, std::vector<std::uint32_t>& words) {
  std::uint32_t k[4];
  std::memcpy(k, kKey.data(), sizeof k);
  std::memcpy(words.data(), cipher.data(), cipher.size());
  referenceDecipher(words.data(), static_cast<std::uint32_t>(words.size()), k);
  benchmark::DoNotOptimize(words.data());
}

void BM_ReferenceDecipher(benchmark::State& state) {
  const std::string text = scriptText(state.range(0));
  const std::string cipher = encrypted(text);
  std::vector<std::uint32_t> words(cipher.size() / 4);
  for (auto _ : state) referencePass(cipher, words);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Reference for a packed script: the decipher loop, then zlib's uncompress of the stream.
void BM_ReferenceDecipherAndUncompress(benchmark::State& state) {
  const std::string text = scriptText(state.range(0));
  std::uint32_t len = 0;
  unsigned char* packed = zip_container_pack(u8(text), text.size(), &len);
  const std::string container(reinterpret_cast<char*>(packed), len);
  std::free(packed);
  const std::string cipher = encrypted(container);
  std::vector<std::uint32_t> words(cipher.size() / 4);
  std::string inflated(text.size(), '\0');
  for (auto _ : state) {
    referencePass(cipher, words);
    uLongf outLen = inflated.size();
    uncompress(reinterpret_cast<Bytef*>(inflated.data()), &outLen, reinterpret_cast<const Bytef*>(container.data()) + 12,
               container.size() - 12);
    benchmark::DoNotOptimize(inflated.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK(BM_DecryptPlain)->Arg(4 << 10)->Arg(256 << 10)->Arg(1 << 20);
BENCHMARK(BM_ReferenceDecipher)->Arg(1 << 20);
BENCHMARK(BM_DecryptContainer)->Arg(4 << 10)->Arg(256 << 10)->Arg(1 << 20);
BENCHMARK(BM_ReferenceDecipherAndUncompress)->Arg(1 << 20);
BENCHMARK_MAIN();
