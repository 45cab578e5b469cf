#include "xxtea.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "xxtea_block.h"
#include "zip_container.h"

namespace {

using stonewake::xxtea::decipherWords;
using stonewake::xxtea::encipherWords;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
using WordBuffer = std::unique_ptr<std::uint32_t[], FreeDeleter>;

// The first 16 key bytes, zero-padded, as four little-endian words.
void keyWords(const unsigned char* key, uint32_t keyLen, std::uint32_t out[4]) {
  unsigned char padded[16] = {};
  if (key != nullptr) std::memcpy(padded, key, keyLen < 16 ? keyLen : 16);
  for (int i = 0; i < 4; ++i) {
    out[i] = std::uint32_t{padded[4 * i]} | std::uint32_t{padded[4 * i + 1]} << 8 |
             std::uint32_t{padded[4 * i + 2]} << 16 | std::uint32_t{padded[4 * i + 3]} << 24;
  }
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool kLittleEndian = true;
#else
constexpr bool kLittleEndian = false;
#endif

std::uint32_t byteSwapped(std::uint32_t w) {
  return (w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) | (w << 24);
}

// Between words and their little-endian bytes, in place, either way (nothing to do on a
// little-endian machine).
void swapToLittleEndian(std::uint32_t* words, std::size_t n) {
  if (!kLittleEndian) {
    for (std::size_t i = 0; i < n; ++i) words[i] = byteSwapped(words[i]);
  }
}

// Words from bytes, little-endian, the last word filled up with zero bytes. On a little-endian
// machine that is a plain copy, which keeps the cipher's own loop the only real cost.
void bytesToWords(const unsigned char* bytes, std::size_t count, std::uint32_t* words) {
  if (count == 0) return;
  words[(count - 1) / 4] = 0;
  std::memcpy(words, bytes, count);
  swapToLittleEndian(words, (count + 3) / 4);
}

// count bytes of the words (left in little-endian byte order), then one zero byte.
unsigned char* wordsToBytes(std::uint32_t* words, std::size_t n, std::size_t count) {
  auto* out = static_cast<unsigned char*>(std::malloc(count + 1));
  if (out == nullptr) return nullptr;
  swapToLittleEndian(words, n);
  if (count > 0) std::memcpy(out, words, count);
  out[count] = 0;
  return out;
}

void setLength(uint32_t* retLength, uint32_t value) {
  if (retLength != nullptr) *retLength = value;
}

}  // namespace

extern "C" unsigned char* xxtea_encrypt(const unsigned char* data, uint32_t data_len,
                                        const unsigned char* key, uint32_t key_len,
                                        uint32_t* ret_length) {
  setLength(ret_length, 0);
  if (data == nullptr && data_len > 0) return nullptr;
  // Data words plus the length word; 4 * n bytes must still fit the 32-bit output length.
  const std::uint64_t n = (std::uint64_t{data_len} + 3) / 4 + 1;
  if (4 * n > UINT32_MAX) return nullptr;

  WordBuffer words(static_cast<std::uint32_t*>(std::calloc(n, sizeof(std::uint32_t))));
  if (!words) return nullptr;
  bytesToWords(data, data_len, words.get());
  words[n - 1] = data_len;

  std::uint32_t k[4];
  keyWords(key, key_len, k);
  encipherWords(words.get(), n, k);

  unsigned char* out = wordsToBytes(words.get(), n, 4 * n);
  if (out != nullptr) setLength(ret_length, static_cast<uint32_t>(4 * n));
  return out;
}

extern "C" unsigned char* xxtea_decrypt(const unsigned char* data, uint32_t data_len,
                                        const unsigned char* key, uint32_t key_len,
                                        uint32_t* ret_length) {
  setLength(ret_length, 0);
  if (data == nullptr || data_len == 0) return nullptr;
  const std::size_t n = (std::size_t{data_len} + 3) / 4;
  // A single word is only the length word: nothing was enciphered, so nothing decrypts.
  if (n < 2) return nullptr;

  WordBuffer words(static_cast<std::uint32_t*>(std::calloc(n, sizeof(std::uint32_t))));
  if (!words) return nullptr;
  bytesToWords(data, data_len, words.get());

  std::uint32_t k[4];
  keyWords(key, key_len, k);
  decipherWords(words.get(), n, k);

  // The stored length must end inside the last data word.
  const std::uint64_t m = words[n - 1];
  if (m + 7 < 4 * std::uint64_t{n} || m + 4 > 4 * std::uint64_t{n}) return nullptr;

  unsigned char* payload = wordsToBytes(words.get(), n, static_cast<std::size_t>(m));
  if (payload == nullptr) return nullptr;
  const auto payloadLen = static_cast<uint32_t>(m);
  // A payload that is no sound container (its text may merely begin with the magic) is the
  // content itself; a container is handed on only when it inflated whole.
  uint32_t unpackedLen = 0;
  unsigned char* unpacked = zip_container_unpack(payload, payloadLen, &unpackedLen);
  if (unpacked == nullptr) {
    setLength(ret_length, payloadLen);
    return payload;
  }
  std::free(payload);
  setLength(ret_length, unpackedLen);
  return unpacked;
}
