#include "xxtea_block.h"

namespace stonewake::xxtea {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;

inline std::uint32_t mix(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p,
                         std::uint32_t e, const std::uint32_t key[4]) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

inline std::uint32_t cycles(std::size_t n) { return static_cast<std::uint32_t>(6 + 52 / n); }

}  // namespace

void encipherWords(std::uint32_t* v, std::size_t n, const std::uint32_t key[4]) {
  if (n < 2) return;
  std::uint32_t sum = 0;
  std::uint32_t z = v[n - 1];
  for (std::uint32_t q = cycles(n); q > 0; --q) {
    sum += kDelta;
    const std::uint32_t e = (sum >> 2) & 3;
    std::size_t p = 0;
    for (; p < n - 1; ++p) {
      const std::uint32_t y = v[p + 1];
      z = v[p] += mix(sum, y, z, p, e, key);
    }
    const std::uint32_t y = v[0];
    z = v[n - 1] += mix(sum, y, z, p, e, key);
  }
}

void decipherWords(std::uint32_t* v, std::size_t n, const std::uint32_t key[4]) {
  if (n < 2) return;
  const std::uint32_t q = cycles(n);
  std::uint32_t sum = q * kDelta;
  std::uint32_t y = v[0];
  for (std::uint32_t round = q; round > 0; --round) {
    const std::uint32_t e = (sum >> 2) & 3;
    std::size_t p = n - 1;
    for (; p > 0; --p) {
      const std::uint32_t z = v[p - 1];
      y = v[p] -= mix(sum, y, z, p, e, key);
    }
    const std::uint32_t z = v[n - 1];
    y = v[0] -= mix(sum, y, z, p, e, key);
    sum -= kDelta;
  }
}

}  // namespace stonewake::xxtea
