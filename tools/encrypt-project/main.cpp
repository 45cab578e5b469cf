// encrypt-project: writes a copy of a game project whose scripts, data and images are encrypted
// with the build's script key and sign, as the host decrypts them.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "project_encryptor.h"
#include "script_key.h"

namespace {

// Help that was asked for goes to stdout; the default stream is for usage errors.
void printUsage(std::FILE* out = stderr) {
  std::fputs(
      "usage: encrypt-project [--zip] [--ext <list>] <project-dir> <output-dir>\n"
      "Copies <project-dir> to <output-dir>; the chosen files are stored as the build's sign\n"
      "followed by their XXTEA ciphertext under the build's key.\n"
      "  --zip         pack each chosen file into a \"zipzip48\" container before encrypting\n"
      "  --ext <list>  comma-separated extensions to encrypt, in place of the default\n"
      "                .lua,.json,.png,.jpg,.jpeg,.webp,.bmp,.tga,.atlas,.skel,.tmx,.tsx\n"
      "  --help        print this and exit\n"
      "config.json and version.json are always copied plain; empty files stay as they are.\n",
      out);
}

// ".lua,png" -> {".lua", ".png"}, lower-case; empty when an item is empty.
std::vector<std::string> parseExtensions(const std::string& list) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (start <= list.size()) {
    // With no further comma, find gives npos and the minimum makes it the list's end. For
    // ".lua,png" the commas are at 4 and then 8, so start goes 0, 5, 9 and the loop ends. After a
    // trailing comma start equals the size, which still runs once and finds the empty item.
    const std::size_t comma = std::min(list.find(',', start), list.size());
    std::string ext = list.substr(start, comma - start);
    if (ext.empty() || ext == ".") return {};
    if (ext[0] != '.') ext.insert(ext.begin(), '.');
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    result.push_back(ext);
    start = comma + 1;
  }
  return result;
}

}  // namespace

// Options and directories may be mixed in any order; the first directory is the source, the second
// the output. Exit status is 0 for success or help, 1 when the copy fails and 2 for a usage error.
int main(int argc, char** argv) {
  stonewake::tools::EncryptOptions options;
  options.extensions = stonewake::tools::defaultExtensions();
  std::vector<std::string> dirs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      printUsage(stdout);
      return 0;
    } else if (arg == "--zip") {
      options.zip = true;
    } else if (arg == "--ext" && i + 1 < argc) {
      // Replaces the default list instead of adding to it, and consumes the next argument.
      options.extensions = parseExtensions(argv[++i]);
      if (options.extensions.empty()) {
        printUsage();
        return 2;
      }
    } else if (arg.rfind("--", 0) == 0 || dirs.size() == 2) {
      // Reached by an unknown option, by "--ext" as the last argument with no list after it, and
      // by a third directory.
      printUsage();
      return 2;
    } else {
      dirs.push_back(arg);
    }
  }
  if (dirs.size() != 2) {
    printUsage();
    return 2;
  }

  stonewake::tools::EncryptSummary summary;
  std::string error;
  if (!stonewake::tools::encryptProject(dirs[0], dirs[1], options, makeXxteaKey(), makeXxteaSign(),
                                        summary, error)) {
    std::fprintf(stderr, "encrypt-project: %s\n", error.c_str());
    return 1;
  }
  std::printf("encrypt-project: %zu files encrypted, %zu copied\n", summary.encrypted,
              summary.copied);
  return 0;
}
