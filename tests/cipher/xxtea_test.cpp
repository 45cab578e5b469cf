/*
 * Exercises the XXTEA code at two levels: the word cipher on raw 32-bit arrays, and the byte
 * functions that add a length word, fit the key to 16 bytes and unwrap a compressed container
 * after decryption. Small wrappers turn the C-style buffers into strings. Ciphertexts with a false
 * length are built with the word cipher itself, so the limits of the stored length can be hit
 * exactly.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "buffers.h"
#include "xxtea.h"
#include "xxtea_block.h"
#include "zip_container.h"

using cipher_test::take;
using cipher_test::u8;

namespace {

const std::string kKey = "0123456789abcdef";

std::string encrypt(const std::string& plain, const std::string& key) {
  std::uint32_t len = 0;
  unsigned char* out = xxtea_encrypt(u8(plain), plain.size(), u8(key), key.size(), &len);
  EXPECT_NE(out, nullptr);
  if (out == nullptr) return {};
  EXPECT_EQ(out[len], 0) << "ciphertext is followed by a zero byte";
  return *take(out, len);
}

std::optional<std::string> decrypt(const std::string& cipher, const std::string& key) {
  // A non-zero start value shows that a failing call itself resets the length to 0.
  std::uint32_t len = 12345;
  unsigned char* out = xxtea_decrypt(u8(cipher), cipher.size(), u8(key), key.size(), &len);
  if (out == nullptr) {
    EXPECT_EQ(len, 0u);
  }
  return take(out, len);
}

std::string packed(const std::string& content) {
  std::uint32_t len = 0;
  return *take(zip_container_pack(u8(content), content.size(), &len), len);
}

// The bytes as little-endian words, ORed into `words` (zeroed, bytes.size() / 4 of them).
void readWords(const std::string& bytes, std::uint32_t* words) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Byte i lands in word i / 4 at bit 8 * (i % 4), so "abcd" becomes 0x64636261. The cast to
    // unsigned char keeps bytes from 0x80 up from sign-extending over their neighbours.
    words[i / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * (i % 4));
  }
}

// The ciphertext of the eight bytes `data` with `stored` as the length word, whatever the data's
// real length.
std::string withStoredLength(const std::string& data, std::uint32_t stored, const std::string& key) {
  // The length goes last and is enciphered together with the data, so it has to be set before the
  // cipher runs; patching the finished ciphertext would garble the block.
  std::uint32_t words[3] = {0, 0, stored};
  std::uint32_t k[4] = {};
  readWords(data.substr(0, 8), words);
  readWords(key.substr(0, 16), k);
  stonewake::xxtea::encipherWords(words, 3, k);
  std::string cipher;
  for (std::uint32_t w : words) {
    for (int i = 0; i < 4; ++i) cipher.push_back(static_cast<char>(w >> (8 * i)));
  }
  return cipher;
}

std::string allBytes() {
  std::string s;
  for (int i = 0; i < 256; ++i) s.push_back(static_cast<char>(i));
  return s;
}

}  // namespace

TEST(CipherXxteaCore, PublishedAllZeroKeyVector) {
  const std::uint32_t key[4] = {0, 0, 0, 0};
  std::uint32_t words[2] = {0, 0};
  stonewake::xxtea::encipherWords(words, 2, key);
  EXPECT_EQ(words[0], 0x053704ABu);
  EXPECT_EQ(words[1], 0x575D8C80u);
  stonewake::xxtea::decipherWords(words, 2, key);
  EXPECT_EQ(words[0], 0u);
  EXPECT_EQ(words[1], 0u);
}

TEST(CipherXxteaCore, DecipherUndoesEncipherAcrossCycleCounts) {
  // 6 + 52 / n cycles changes with n; cover the small n where it changes fastest.
  const std::uint32_t key[4] = {0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210};
  // With integer division n = 2 gives 32 cycles, n = 52 gives 7 and n = 53 gives 6, so running to
  // 60 passes the last change in the count.
  for (std::size_t n = 1; n <= 60; ++n) {
    std::vector<std::uint32_t> words(n), original(n);
    for (std::size_t i = 0; i < n; ++i) original[i] = words[i] = 0x9E3779B9u * (i + 1);
    stonewake::xxtea::encipherWords(words.data(), n, key);
    if (n == 1) {
      EXPECT_EQ(words, original) << "a single word is left as it is";
    } else {
      EXPECT_NE(words, original) << n;
    }
    stonewake::xxtea::decipherWords(words.data(), n, key);
    EXPECT_EQ(words, original) << n;
  }
}

// The expected ciphertext size is four bytes for each data word, rounded up, plus four for the
// length word: 5 bytes take 2 + 1 words, so 12, and 256 bytes take 64 + 1, so 260.
struct EncryptCase {
  const char* what;
  std::string plain;
  std::string key;
  std::optional<std::string> sameAsKey;   // a key that must give the same ciphertext
  std::size_t cipherSize;
  std::optional<std::string> decrypted;   // nullopt: decryption fails
};

TEST(CipherXxtea, EncryptDecryptTable) {
  const std::string content(3000, 'x');
  // These twelve bytes are the magic and a size with no stream behind them. The explicit count 4
  // is needed because the literal holds zero bytes.
  const std::string marked12 = std::string("zipzip48") + std::string("\x05\0\0\0", 4);
  const std::vector<EncryptCase> cases = {
      {"five bytes: two data words and the length word", "hello", kKey, {}, 12, "hello"},
      {"a whole number of words", "0123456789abcdef", kKey, {}, 20, "0123456789abcdef"},
      {"every byte value", allBytes(), kKey, {}, 260, allBytes()},
      {"empty: only the length word, which never decrypts", "", kKey, {}, 4, std::nullopt},
      {"8-byte key is zero-padded", "some script", "abcdefgh", std::string("abcdefgh") + std::string(8, '\0'),
       16, "some script"},
      {"20-byte key is cut at 16", "some script", kKey + "WXYZ", kKey, 16, "some script"},
      {"empty key is the all-zero key", "some script", "", std::string(16, '\0'), 16, "some script"},
      {"a container comes back inflated", packed(content), kKey, {}, 4 * ((packed(content).size() + 3) / 4 + 1),
       content},
      {"12 bytes that look like a container stay as they are", marked12, kKey, {}, 16, marked12},
  };
  for (const EncryptCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string cipher = encrypt(c.plain, c.key);
    EXPECT_EQ(cipher.size(), c.cipherSize);
    if (c.sameAsKey) {
      EXPECT_EQ(cipher, encrypt(c.plain, *c.sameAsKey));
    }
    EXPECT_EQ(decrypt(cipher, c.key), c.decrypted);
  }
}

TEST(CipherXxtea, EmptyEncryptionIsTheBareLengthWord) {
  // A block of one word passes through the cipher unchanged, so the zero length appears as it is.
  EXPECT_EQ(encrypt("", kKey), std::string(4, '\0'));
}

TEST(CipherXxtea, PlainPayloadIsFollowedByAZeroByte) {
  const std::string cipher = encrypt("abcdefg", kKey);
  std::uint32_t len = 0;
  // Called directly so the byte after the payload can be read before the buffer is released. Seven
  // bytes take two words, so byte 7 is the padding of the second; the caller owns the result and
  // frees it.
  unsigned char* out = xxtea_decrypt(u8(cipher), cipher.size(), u8(kKey), kKey.size(), &len);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(len, 7u);
  EXPECT_EQ(out[7], 0);
  std::free(out);
}

TEST(CipherXxtea, StoredLengthWindowAndCiphertextsThatMustNotDecrypt) {
  // 25 bytes make seven data words and a length word, 32 bytes in all, so a valid length lies in
  // 25..28. A wrong key, a lost word or a flipped bit scrambles the block, and the length that
  // comes out falls outside its window.
  const std::string good = encrypt("function f() return 1 end", kKey);
  const struct {
    const char* what;
    std::string cipher;
    std::string key;
    std::optional<std::string> decrypted = std::nullopt;
  } cases[] = {
      // Three words: the stored length must lie in 5..8.
      {"stored length 4n - 7", withStoredLength("abcdefgh", 5, kKey), kKey, "abcde"},
      {"stored length 4n - 8", withStoredLength("abcdefgh", 4, kKey), kKey},
      {"stored length 4n - 4", withStoredLength("abcdefgh", 8, kKey), kKey, "abcdefgh"},
      {"stored length 4n - 3", withStoredLength("abcdefgh", 9, kKey), kKey},
      {"empty", "", kKey},
      {"one byte", "a", kKey},
      {"one word", "abcd", kKey},
      {"wrong key", good, "fedcba9876543210"},
      {"last word cut off", good.substr(0, good.size() - 4), kKey},
      {"one byte flipped", [&] { std::string s = good; s[3] ^= 0x40; return s; }(), kKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decrypt(c.cipher, c.key), c.decrypted);
  }
}

// A payload that merely begins with the magic, or a container that does not inflate whole, is
// handed on as the decrypted bytes: never a partly inflated result.
TEST(CipherXxtea, PayloadsThatAreNoSoundContainerComeBackAsTheyAre) {
  std::string damaged = packed(std::string(5000, 'q'));
  damaged[damaged.size() - 2] ^= 0x55;  // breaks the stream's checksum
  // The third payload loses the 4-byte checksum and 2 bytes of compressed data; the last holds
  // content one byte over the size limit. Decryption itself succeeds for all four, and a refusal
  // to unpack must not turn into a failure.
  const std::string cases[] = {
      "zipzip48 = 1\nreturn zipzip48\n",
      damaged,
      packed(std::string(5000, 'q')).substr(0, packed(std::string(5000, 'q')).size() - 6),
      cipher_test::zerosContainer(ZIP_CONTAINER_MAX_SIZE + 1),
  };
  for (const std::string& payload : cases) {
    SCOPED_TRACE(payload.substr(0, 16));
    EXPECT_EQ(decrypt(encrypt(payload, kKey), kKey), payload);
  }
}

TEST(CipherXxtea, LengthThatCannotBeExpressedIsRefusedBeforeReading) {
  // The ciphertext of 2^32 - 1 bytes would be longer than a 32-bit length can say; the
  // function must refuse before it touches the (here far shorter) data.
  const unsigned char tiny[4] = {1, 2, 3, 4};
  // Padded to whole words, that input needs 2^30 data words plus the length word, 4294967300
  // bytes, which is 5 more than the largest 32-bit value.
  std::uint32_t len = 99;
  EXPECT_EQ(xxtea_encrypt(tiny, 0xFFFFFFFFu, u8(kKey), 16, &len), nullptr);
  EXPECT_EQ(len, 0u);
}
