/*
 * Checks that the key and the sign, assembled at run time from stored parts, equal the configured
 * values without the test holding a copy of either. Digests defined by the build serve as the
 * expected results, and the parts header, the encrypted project and the running binary are
 * searched for the assembled texts.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "script_key.h"

namespace {

std::string sha256Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr);
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < len; ++i) {
    // High nibble first and lower-case letters, so 0xAF becomes "af"; the comparison with the
    // build's digest is exact text.
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0xF]);
  }
  return hex;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(CipherScriptKey, PartsRebuildTheConfiguredKeyAndSign) {
  // CMake's own SHA-256 of the configured values is the oracle; the values never reach the test.
  const std::string key = makeXxteaKey();
  const std::string sign = makeXxteaSign();
  EXPECT_EQ(key.size(), 16u);
  EXPECT_EQ(sign.size(), 8u);
  EXPECT_EQ(sha256Hex(key), SW_SCRIPT_KEY_SHA256);
  EXPECT_EQ(sha256Hex(sign), SW_SCRIPT_SIGN_SHA256);
}

TEST(CipherScriptKey, EveryPositionHasItsOwnOffset) {
  std::set<unsigned> offsets;
  for (auto o : stonewake::script_key_parts::kKeyOffsets) offsets.insert(o);
  for (auto o : stonewake::script_key_parts::kSignOffsets) offsets.insert(o);
  // The set drops duplicates: 24 is the key's 16 positions plus the sign's 8, so one shared
  // offset, even across the tables, gives 23.
  EXPECT_EQ(offsets.size(), 24u);
}

TEST(CipherScriptKey, NeitherTextIsStoredWhole) {
  const std::string key = makeXxteaKey();
  const std::string sign = makeXxteaSign();
  for (const std::string& path : {std::string(SW_SCRIPT_KEY_PARTS_HEADER), std::string(SW_ENCRYPT_PROJECT),
                                 std::string("/proc/self/exe")}) {
    SCOPED_TRACE(path);
    const std::string bytes = readAll(path);
    // An unreadable file yields no bytes, and a search in those would find nothing and pass.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find(key), std::string::npos);
    EXPECT_EQ(bytes.find(sign), std::string::npos);
  }
}
