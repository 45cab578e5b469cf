#pragma once
// Byte strings in and out of the C-heap API.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace cipher_test {

inline const unsigned char* u8(const std::string& s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

// Takes a returned buffer (freeing it); nullopt for null. The length is read by reference, after
// the call that returns the buffer has stored it.
inline std::optional<std::string> take(unsigned char* buffer, const std::uint32_t& length) {
  if (buffer == nullptr) return std::nullopt;
  std::string out(reinterpret_cast<const char*>(buffer), length);
  std::free(buffer);
  return out;
}

// A "zipzip48" container of `size` zero bytes, deflated piece by piece so the content itself is
// never held (a container far larger than memory would allow stays cheap to make).
inline std::string zerosContainer(std::uint32_t size) {
  std::string out = "zipzip48";
  for (int i = 0; i < 4; ++i) out += static_cast<char>(size >> (8 * i));
  z_stream z{};
  deflateInit(&z, Z_BEST_COMPRESSION);
  static const unsigned char zeros[1 << 16] = {};
  unsigned char piece[1 << 16];
  std::uint32_t left = size;
  int status = Z_OK;
  do {
    const std::uint32_t n = left < sizeof zeros ? left : static_cast<std::uint32_t>(sizeof zeros);
    z.next_in = const_cast<unsigned char*>(zeros);
    z.avail_in = n;
    left -= n;
    do {
      z.next_out = piece;
      z.avail_out = sizeof piece;
      status = deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
      out.append(reinterpret_cast<const char*>(piece), sizeof piece - z.avail_out);
    } while (z.avail_out == 0);
  } while (left > 0);
  deflateEnd(&z);
  return status == Z_STREAM_END ? out : std::string();
}

}  // namespace cipher_test
