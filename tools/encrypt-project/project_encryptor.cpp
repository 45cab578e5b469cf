/*
 * Walks a project tree and rebuilds it under another root, encrypting the files whose extension is
 * chosen and copying the rest. encryptProject first resolves both roots and refuses an output
 * inside the source, then handles one file at a time: read whole, encrypt if chosen, write, count.
 * The first failure stops the walk with a message, and what was written until then stays in place.
 */
#include "project_encryptor.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "signed_content.h"

namespace fs = std::filesystem;

namespace stonewake::tools {
namespace {

// Lower-cased to match the form of the options' extensions, so "Map.PNG" is found as ".png".
std::string lowerExtension(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

bool readFile(const fs::path& file, std::string& content) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool writeFile(const fs::path& file, const std::string& content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Closing flushes the buffered bytes, so a late write failure shows in the stream state tested
  // next. A failed open shows there as well.
  out.close();
  return static_cast<bool>(out);
}

// Both paths absolute and normalised; true also when they are the same directory.
bool isInside(const fs::path& inner, const fs::path& outer) {
  // From "/p", "/p/out" is "out" and "/p" itself is ".", both inside; "/q" is "../q", outside.
  // Comparing the whole first component keeps a directory named "..x" inside.
  const fs::path relative = inner.lexically_relative(outer);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::vector<std::string> defaultExtensions() {
  return {".lua", ".json", ".png", ".jpg", ".jpeg", ".webp", ".bmp", ".tga", ".atlas", ".skel",
          ".tmx", ".tsx"};
}

// Only the file name is compared, so these files stay plain in subdirectories too.
bool isAlwaysPlain(const fs::path& file) {
  const std::string name = file.filename().string();
  return name == "config.json" || name == "version.json";
}

bool encryptProject(const fs::path& source, const fs::path& output, const EncryptOptions& options,
                    const std::string& key, const std::string& sign, EncryptSummary& summary,
                    std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(source, ec)) {
    error = "not a directory: " + source.string();
    return false;
  }
  const fs::path sourceRoot = fs::canonical(source, ec);
  // The output may not exist yet, so only the part that does is resolved.
  const fs::path outputRoot = fs::weakly_canonical(output, ec);
  if (ec || isInside(outputRoot, sourceRoot)) {
    error = "the output directory must lie outside the project: " + output.string();
    return false;
  }
  fs::create_directories(outputRoot, ec);

  fs::recursive_directory_iterator it(sourceRoot, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path relative = it->path().lexically_relative(sourceRoot);
    const fs::path target = outputRoot / relative;
    if (it->is_directory(ec)) {
      fs::create_directories(target, ec);
      // Leaving the loop keeps the error for the check after it; going on would let increment
      // overwrite it.
      if (ec) break;
      continue;
    }
    if (!it->is_regular_file(ec)) continue;

    fs::create_directories(target.parent_path(), ec);
    if (ec) break;
    std::string content;
    if (!readFile(it->path(), content)) {
      error = "cannot read " + it->path().string();
      return false;
    }
    const auto& chosen = options.extensions;
    // An empty file has nothing to protect, and its ciphertext would be one word that never
    // decrypts, so it stays as it is.
    const bool encrypt = !content.empty() && !isAlwaysPlain(relative) &&
                         std::find(chosen.begin(), chosen.end(), lowerExtension(relative)) != chosen.end();
    if (encrypt) {
      const auto stored = encryptSigned(content, key, sign, options.zip);
      if (!stored) {
        error = "cannot encrypt " + it->path().string();
        return false;
      }
      content = *stored;
    }
    if (!writeFile(target, content)) {
      error = "cannot write " + target.string();
      return false;
    }
    if (encrypt) {
      // Counted only once the file is written. The counters are added to, not reset, so the caller
      // passes a fresh summary.
      ++summary.encrypted;
    } else {
      ++summary.copied;
    }
  }
  if (ec) {
    error = "cannot copy " + source.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace stonewake::tools
