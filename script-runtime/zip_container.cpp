#include "zip_container.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char kMagic[8] = {'z', 'i', 'p', 'z', 'i', 'p', '4', '8'};
constexpr uint32_t kHeaderSize = 12;
// Deflate cannot expand a byte of its stream into more than 1032 bytes of content, so a stored
// size beyond that is damage; checking it first keeps a bad header from asking for gigabytes.
constexpr std::uint64_t kMaxInflateRatio = 1032;

void setLength(uint32_t* retLength, uint32_t value) {
  if (retLength != nullptr) *retLength = value;
}

}  // namespace

extern "C" int zip_container_is_marked(const unsigned char* data, uint32_t data_len) {
  return data != nullptr && data_len > kHeaderSize && std::memcmp(data, kMagic, sizeof kMagic) == 0;
}

extern "C" unsigned char* zip_container_unpack(const unsigned char* data, uint32_t data_len,
                                               uint32_t* ret_length) {
  setLength(ret_length, 0);
  if (!zip_container_is_marked(data, data_len)) return nullptr;

  const uint32_t size = std::uint32_t{data[8]} | std::uint32_t{data[9]} << 8 |
                        std::uint32_t{data[10]} << 16 | std::uint32_t{data[11]} << 24;
  const uint32_t streamLen = data_len - kHeaderSize;
  if (size > kMaxInflateRatio * streamLen || size > ZIP_CONTAINER_MAX_SIZE) return nullptr;

  // One byte more for the terminating zero (and so a zero size is no zero-byte allocation).
  auto* out = static_cast<unsigned char*>(std::malloc(std::size_t{size} + 1));
  if (out == nullptr) return nullptr;
  uLongf outLen = size;
  const int status = uncompress(out, &outLen, data + kHeaderSize, streamLen);
  if (status != Z_OK || outLen != size) {
    std::free(out);
    return nullptr;
  }
  out[size] = 0;
  setLength(ret_length, size);
  return out;
}

extern "C" unsigned char* zip_container_pack(const unsigned char* data, uint32_t data_len,
                                             uint32_t* ret_length) {
  setLength(ret_length, 0);
  if (data == nullptr && data_len > 0) return nullptr;
  static const unsigned char kEmpty = 0;
  if (data == nullptr) data = &kEmpty;

  uLongf compressedLen = compressBound(data_len);
  if (kHeaderSize + std::uint64_t{compressedLen} > UINT32_MAX) return nullptr;
  auto* out = static_cast<unsigned char*>(std::malloc(kHeaderSize + compressedLen));
  if (out == nullptr) return nullptr;
  if (compress(out + kHeaderSize, &compressedLen, data, data_len) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  std::memcpy(out, kMagic, sizeof kMagic);
  for (int i = 0; i < 4; ++i) out[8 + i] = static_cast<unsigned char>(data_len >> (8 * i));
  setLength(ret_length, static_cast<uint32_t>(kHeaderSize + compressedLen));
  return out;
}
