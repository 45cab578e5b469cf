#pragma once
// A file stored encrypted: the sign, then the XXTEA ciphertext of its content (xxtea.h), the
// content optionally packed as a "zipzip48" container first (zip_container.h). The one place
// that tells such bytes apart and turns them back into the content, and the way back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace stonewake {

// A buffer from the C heap, as xxtea.h and zip_container.h hand them out.
struct CFree {
  void operator()(void* p) const { std::free(p); }
};
using CBuffer = std::unique_ptr<unsigned char, CFree>;

// Whether the bytes begin with the sign; an empty sign marks nothing.
bool beginsWithSign(const void* data, std::size_t size, const char* sign, std::size_t signLength);

// The content of signed bytes: what follows the sign, deciphered (and unpacked) as xxtea_decrypt
// does, followed by one zero byte not counted in *contentLength. Null (and *contentLength 0)
// when it does not decrypt or is too long for the cipher's 32-bit lengths.
CBuffer decryptSigned(const void* data, std::size_t size, std::size_t signLength, const char* key,
                      std::size_t keyLength, std::uint32_t* contentLength);

// sign + ciphertext of the content (packed first when `pack`); nullopt when the cipher or the
// packer fails.
std::optional<std::string> encryptSigned(const std::string& content, const std::string& key,
                                         const std::string& sign, bool pack);

}  // namespace stonewake
