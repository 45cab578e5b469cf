// Runs the real encrypt-project binary on a project tree in a temp dir.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "buffers.h"
#include "script_key.h"
#include "xxtea.h"

namespace fs = std::filesystem;
using cipher_test::take;
using cipher_test::u8;

namespace {

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class CipherEncryptTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "cipher-tool-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    project_ = root_ / "project";
    for (const auto& [name, bytes] : files_) writeAll(project_ / name, bytes);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Exit code of the tool; its standard error goes to stderr_.
  int run(const std::string& args) {
    const fs::path errFile = root_ / "stderr.txt";
    const std::string command = "'" SW_ENCRYPT_PROJECT "' " + args + " >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    stderr_ = readAll(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The stored file decrypted as the host does: sign, then ciphertext under the key.
  std::optional<std::string> hostRead(const fs::path& path) {
    const std::string stored = readAll(path);
    const std::string key = makeXxteaKey(), sign = makeXxteaSign();
    if (stored.compare(0, sign.size(), sign) != 0) return std::nullopt;
    std::uint32_t len = 0;
    unsigned char* out = xxtea_decrypt(u8(stored) + sign.size(), stored.size() - sign.size(), u8(key),
                                       key.size(), &len);
    return take(out, len);
  }

  fs::path root_, project_;
  std::string stderr_;
  const std::map<std::string, std::string> files_ = {
      {"src/main.lua", "print('start')\n" + std::string(2000, '-') + "\n"},
      {"src/game/ui.lua", "return {}\n"},
      {"res/data.json", "{\"a\": 1}"},
      {"res/Hero.PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"res/sub/config.json", "{\"nested\": true}"},
      {"res/readme.txt", "not encrypted"},
      {"config.json", "{\"init_cfg\": {}}"},
      {"version.json", "{\"winSdkChannel\": 0}"},
      {"src/empty.lua", ""},
  };
};

}  // namespace

TEST_F(CipherEncryptTool, EncryptedFilesDecryptBackAndTheRestIsCopied) {
  for (const bool zip : {false, true}) {
    SCOPED_TRACE(zip ? "--zip" : "plain");
    const fs::path out = root_ / (zip ? "out-zip" : "out");
    ASSERT_EQ(run(std::string(zip ? "--zip " : "") + "'" + project_.string() + "' '" + out.string() + "'"), 0)
        << stderr_;
    for (const char* name : {"src/main.lua", "src/game/ui.lua", "res/data.json", "res/Hero.PNG"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(hostRead(out / name), files_.at(name));
    }
    for (const char* name : {"res/sub/config.json", "res/readme.txt", "config.json", "version.json",
                             "src/empty.lua"}) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(fs::is_regular_file(out / name));
      EXPECT_EQ(readAll(out / name), files_.at(name));
    }
    // Packed, the long repetitive script is stored smaller than its text.
    const auto storedSize = fs::file_size(out / "src/main.lua");
    if (zip) {
      EXPECT_LT(storedSize, files_.at("src/main.lua").size());
    } else {
      EXPECT_GT(storedSize, files_.at("src/main.lua").size());
    }
  }
}

TEST_F(CipherEncryptTool, ChosenExtensionsReplaceTheDefault) {
  const fs::path out = root_ / "out";
  ASSERT_EQ(run("--ext txt,.PNG '" + project_.string() + "' '" + out.string() + "'"), 0) << stderr_;
  EXPECT_EQ(hostRead(out / "res/readme.txt"), files_.at("res/readme.txt"));
  EXPECT_EQ(hostRead(out / "res/Hero.PNG"), files_.at("res/Hero.PNG"));
  EXPECT_EQ(readAll(out / "src/main.lua"), files_.at("src/main.lua"));
}

TEST_F(CipherEncryptTool, WrongArgumentsGiveTheUsage) {
  const std::string src = "'" + project_.string() + "'";
  for (const std::string& args : {std::string(""), src, src + " a b", "--bogus " + src + " out",
                                 "--ext '' " + src + " out", src + " --ext"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(run(args), 2);
    EXPECT_NE(stderr_.find("usage: encrypt-project"), std::string::npos);
  }
}

TEST_F(CipherEncryptTool, RefusesAnOutputInsideTheProjectOrAMissingProject) {
  EXPECT_EQ(run("'" + project_.string() + "' '" + (project_ / "build").string() + "'"), 1);
  EXPECT_NE(stderr_.find("outside the project"), std::string::npos);
  EXPECT_FALSE(fs::exists(project_ / "build"));
  EXPECT_EQ(run("'" + project_.string() + "' '" + project_.string() + "'"), 1);
  EXPECT_EQ(run("'" + (root_ / "missing").string() + "' '" + (root_ / "out").string() + "'"), 1);
  EXPECT_NE(stderr_.find("not a directory"), std::string::npos);
}
