#pragma once
// Byte strings in and out of the C-heap API.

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

}  // namespace cipher_test
