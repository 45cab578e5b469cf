#pragma once
// The XXTEA block function on 32-bit words, under the byte-level API of xxtea.h.

#include <cstddef>
#include <cstdint>

namespace stonewake::xxtea {

// Enciphers n words in place with the four key words. With n < 2 nothing changes.
void encipherWords(std::uint32_t* words, std::size_t n, const std::uint32_t key[4]);

// Inverse of encipherWords.
void decipherWords(std::uint32_t* words, std::size_t n, const std::uint32_t key[4]);

}  // namespace stonewake::xxtea
