// Decrypting is on the path of every script and resource the host loads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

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

}  // namespace

BENCHMARK(BM_DecryptPlain)->Arg(4 << 10)->Arg(256 << 10);
BENCHMARK(BM_DecryptContainer)->Arg(4 << 10)->Arg(256 << 10);
BENCHMARK_MAIN();
