/*
 * Checks the container format, an 8-byte magic, a 4-byte little-endian content size and a zlib
 * stream, by setting the pack and unpack functions against zlib itself. Containers built with zlib
 * go to the reader, and a packed one goes to zlib's own inflater, so a mistake shared by writer
 * and reader cannot hide. Damaged, oversized and mislabelled containers must give no content and a
 * length of 0.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "buffers.h"
#include "zip_container.h"

using cipher_test::take;
using cipher_test::u8;

namespace {

std::string le32(std::uint32_t v) {
  std::string s(4, '\0');
  // Lowest byte first: 413 (0x19D) becomes 9D 01 00 00.
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

// A container written with zlib directly, so the reader is checked against zlib, not against
// our own writer.
std::string zlibContainer(const std::string& content, int level, std::uint32_t storedSize) {
  // compressBound gives room for the worst case; compress2 then replaces len with the real size,
  // and the resize drops the unused tail, which would otherwise follow the stream as stray bytes.
  uLongf len = compressBound(content.size());
  std::string stream(len, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(stream.data()), &len, u8(content), content.size(), level),
            Z_OK);
  stream.resize(len);
  return "zipzip48" + le32(storedSize) + stream;
}

std::string zlibContainer(const std::string& content, int level = Z_DEFAULT_COMPRESSION) {
  return zlibContainer(content, level, static_cast<std::uint32_t>(content.size()));
}

std::optional<std::string> unpack(const std::string& bytes) {
  std::uint32_t len = 777;
  unsigned char* out = zip_container_unpack(u8(bytes), bytes.size(), &len);
  if (out == nullptr) {
    EXPECT_EQ(len, 0u);
  } else {
    EXPECT_EQ(out[len], 0) << "content is followed by a zero byte";
  }
  return take(out, len);
}

std::string pack(const std::string& content) {
  std::uint32_t len = 0;
  auto out = take(zip_container_pack(u8(content), content.size(), &len), len);
  EXPECT_TRUE(out.has_value());
  return out.value_or("");
}

std::string pseudoRandom(std::size_t n) {
  std::string s(n, '\0');
  std::uint32_t x = 2463534242u;
  for (char& c : s) {
    // Xorshift step: the seed must not be zero, since zero maps to itself. The fixed seed gives
    // the same poorly compressible bytes on each run.
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    c = static_cast<char>(x);
  }
  return s;
}

}  // namespace

TEST(CipherContainer, PackWritesMagicSizeAndAZlibStream) {
  const std::string content = "local t = {}\n" + std::string(400, 'a');
  const std::string container = pack(content);
  // Also protects the size() - 12 below, which would wrap around for a shorter container.
  ASSERT_GT(container.size(), 12u);
  EXPECT_EQ(container.substr(0, 8), "zipzip48");
  EXPECT_EQ(container.substr(8, 4), le32(content.size()));
  // zlib itself reads the stream back.
  std::string inflated(content.size(), '\0');
  uLongf len = inflated.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &len, u8(container) + 12,
                       container.size() - 12),
            Z_OK);
  EXPECT_EQ(inflated, content);
}

TEST(CipherContainer, RoundTrips) {
  const std::vector<std::string> contents = {
      "", "x", "print('hello')\n", pseudoRandom(100000), std::string(1 << 20, '\0')};
  for (const std::string& content : contents) {
    SCOPED_TRACE(content.size());
    // A plain boolean check, so a mismatch does not print up to a megabyte of content.
    EXPECT_TRUE(unpack(pack(content)) == content);
    EXPECT_TRUE(unpack(zlibContainer(content, Z_BEST_SPEED)) == content);
  }
}

TEST(CipherContainer, MostCompressibleContentIsNotTakenForDamage) {
  // Zeros at zlib's best level come close to deflate's limit ratio; the size bound must pass them.
  const std::string zeros(16 << 20, '\0');
  EXPECT_TRUE(unpack(zlibContainer(zeros, Z_BEST_COMPRESSION)) == zeros);
}

TEST(CipherContainer, ContentOverTheMaximumIsRefused) {
  const std::string atMost = cipher_test::zerosContainer(ZIP_CONTAINER_MAX_SIZE);
  const std::string over = cipher_test::zerosContainer(ZIP_CONTAINER_MAX_SIZE + 1);
  // An empty container would be refused for the wrong reason, and the last check would pass
  // without testing the limit.
  ASSERT_FALSE(atMost.empty());
  ASSERT_FALSE(over.empty());
  const std::optional<std::string> content = unpack(atMost);
  ASSERT_TRUE(content);
  EXPECT_EQ(content->size(), ZIP_CONTAINER_MAX_SIZE);
  EXPECT_EQ(unpack(over), std::nullopt);  // within deflate's ratio: the maximum alone stops it
}

TEST(CipherContainer, BytesThatAreNoContainerOrADamagedOne) {
  const std::string content = "return { name = 'stonewake' }\n" + pseudoRandom(2000);
  const std::string good = zlibContainer(content);
  std::string flipped = good;
  // The middle of the container lies well past the 12-byte header, so the header stays valid and
  // the stream has to reveal the change.
  flipped[good.size() / 2] ^= 0x01;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"exactly the 12-byte header", good.substr(0, 12)},
      {"other magic", "zipzip47" + good.substr(8)},
      {"plain text", content},
      {"stream cut short", good.substr(0, good.size() - 10)},
      {"stream without its checksum", good.substr(0, good.size() - 4)},
      {"a bit flipped in the stream", flipped},
      {"stored size too small", zlibContainer(content, 6, content.size() - 1)},
      {"stored size too large", zlibContainer(content, 6, content.size() + 1)},
      {"stored size beyond what the stream can hold", zlibContainer(content, 6, 0xFFFFFFFFu)},
      {"no stream at all", "zipzip48" + le32(10) + "garbage!"},
  };
  // A stored size one byte off in either direction is refused whole: no shortened content and no
  // padding. A truncated or garbage stream fails although its header reads correctly.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(unpack(c.bytes), std::nullopt);
  }
}
