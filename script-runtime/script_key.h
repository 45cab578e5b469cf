#pragma once
// The script key and sign, rebuilt at run time from the parts the build generated
// (cmake/ScriptKey.cmake). Neither text exists whole in the program's data; the callers keep the
// results only as long as they need them and never log them.

#include <cstddef>
#include <memory>
#include <string>

#include "script_key_parts.h"

namespace stonewake::script_key_parts {

template <std::size_t N>
std::string assemble(const volatile std::uint16_t (&offsets)[N]) {
  std::unique_ptr<char[]> buffer(new char[N + 1]());  // zero-filled, one byte for the terminator
  for (std::size_t i = 0; i < N; ++i) {
    buffer[i] = static_cast<char>(static_cast<unsigned char>((kBase + offsets[i]) & 0xFF));
  }
  return std::string(buffer.get(), N);
}

}  // namespace stonewake::script_key_parts

// The 16-character XXTEA key of the scripts and resources.
inline std::string makeXxteaKey() {
  return stonewake::script_key_parts::assemble(stonewake::script_key_parts::kKeyOffsets);
}

// The 8-character sign that begins every encrypted file.
inline std::string makeXxteaSign() {
  return stonewake::script_key_parts::assemble(stonewake::script_key_parts::kSignOffsets);
}
