#include "signed_content.h"

#include <cstring>

#include "xxtea.h"
#include "zip_container.h"

namespace stonewake {
namespace {

const unsigned char* bytes(const void* data) { return static_cast<const unsigned char*>(data); }

void setLength(std::uint32_t* length, std::uint32_t value) {
  if (length != nullptr) *length = value;
}

}  // namespace

bool beginsWithSign(const void* data, std::size_t size, const char* sign, std::size_t signLength) {
  return signLength > 0 && size >= signLength && std::memcmp(data, sign, signLength) == 0;
}

CBuffer decryptSigned(const void* data, std::size_t size, std::size_t signLength, const char* key,
                      std::size_t keyLength, std::uint32_t* contentLength) {
  setLength(contentLength, 0);
  if (size < signLength || size - signLength > UINT32_MAX) return nullptr;
  return CBuffer(xxtea_decrypt(bytes(data) + signLength, static_cast<std::uint32_t>(size - signLength),
                               bytes(key), static_cast<std::uint32_t>(keyLength), contentLength));
}

std::optional<std::string> encryptSigned(const std::string& content, const std::string& key,
                                         const std::string& sign, bool pack) {
  if (content.size() > UINT32_MAX) return std::nullopt;
  std::string payload = content;
  if (pack) {
    std::uint32_t packedLength = 0;
    CBuffer packed(zip_container_pack(bytes(content.data()), static_cast<std::uint32_t>(content.size()),
                                      &packedLength));
    if (!packed) return std::nullopt;
    payload.assign(reinterpret_cast<const char*>(packed.get()), packedLength);
  }
  std::uint32_t cipherLength = 0;
  CBuffer cipher(xxtea_encrypt(bytes(payload.data()), static_cast<std::uint32_t>(payload.size()),
                               bytes(key.data()), static_cast<std::uint32_t>(key.size()), &cipherLength));
  if (!cipher) return std::nullopt;
  return sign + std::string(reinterpret_cast<const char*>(cipher.get()), cipherLength);
}

}  // namespace stonewake
