#pragma once
// Copies a game project tree, storing the chosen files encrypted as the host reads them
// (signed_content.h: the sign, then the XXTEA ciphertext, optionally of a "zipzip48" container).

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace stonewake::tools {

struct EncryptOptions {
  bool zip = false;                     // pack into a container before encrypting
  std::vector<std::string> extensions;  // lower-case, with the dot: ".lua"
};

struct EncryptSummary {
  std::size_t encrypted = 0;
  std::size_t copied = 0;
};

// The extensions encrypted when none are chosen: scripts, data, images and tile maps.
std::vector<std::string> defaultExtensions();

// Files that stay plain whatever is chosen: the host reads them before it has a key.
bool isAlwaysPlain(const std::filesystem::path& file);

// Copies source into output (created when missing; files there are overwritten). Returns false
// with a message when the tree cannot be read or written, or output lies inside source.
bool encryptProject(const std::filesystem::path& source, const std::filesystem::path& output,
                    const EncryptOptions& options, const std::string& key,
                    const std::string& sign, EncryptSummary& summary, std::string& error);

}  // namespace stonewake::tools
