// Runs the real encrypt-project binary on a project tree in a temp dir.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "buffers.h"
#include "child_process.h"
#include "script_key.h"
#include "temp_dir.h"
#include "xxtea.h"

namespace fs = std::filesystem;
using cipher_test::take;
using cipher_test::u8;

namespace {

// Writes a small project into a fresh temp dir for each test. The tests run the tool on it and
// compare the output tree with files_, which holds the original bytes.
class CipherEncryptTool : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = dir_.path();
    project_ = root_ / "project";
    for (const auto& [name, bytes] : files_) dir_.write("project/" + name, bytes);
  }

  // Exit code of the tool; what it printed goes to output_.
  int run(std::vector<std::string> args) {
    // The program path goes in front as argv[0]; `args` is a copy, so the caller's list stays as
    // it was.
    args.insert(args.begin(), SW_ENCRYPT_PROJECT);
    return swtest::runToEnd({args, {}, "", ""}, 60000, &output_);
  }

  // The stored file decrypted as the host does: sign, then ciphertext under the key.
  std::optional<std::string> hostRead(const fs::path& path) {
    const std::string stored = swtest::readFile(path);
    const std::string key = makeXxteaKey(), sign = makeXxteaSign();
    // A file shorter than the sign fails this comparison too, so the subtraction below cannot wrap
    // around.
    if (stored.compare(0, sign.size(), sign) != 0) return std::nullopt;
    std::uint32_t len = 0;
    // Packed files take the same path: the --zip run expects the original text from here, so
    // xxtea_decrypt also unpacks. A failed decryption gives null, which take turns into nullopt,
    // the same answer as for a missing sign.
    unsigned char* out = xxtea_decrypt(u8(stored) + sign.size(), stored.size() - sign.size(), u8(key),
                                       key.size(), &len);
    return take(out, len);
  }

  swtest::TempDir dir_;
  fs::path root_, project_;
  std::string output_;
  // The set holds the special cases: an extension in capitals, a config.json below res, a
  // version.json, an extension that is not encrypted by default, and an empty script. The PNG
  // bytes contain NULs, so their length of 16 is given; without it the string would end after the
  // first 8.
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
  // Both modes must give the same readable result, each in its own output directory so that files
  // of the first run cannot pass for those of the second.
  for (const bool zip : {false, true}) {
    SCOPED_TRACE(zip ? "--zip" : "plain");
    const fs::path out = root_ / (zip ? "out-zip" : "out");
    std::vector<std::string> args = {project_.string(), out.string()};
    if (zip) args.insert(args.begin(), "--zip");
    ASSERT_EQ(run(args), 0) << output_;
    for (const char* name : {"src/main.lua", "src/game/ui.lua", "res/data.json", "res/Hero.PNG"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(hostRead(out / name), files_.at(name));
    }
    // These must come out byte for byte: config.json and version.json although other .json files
    // are encrypted, at the top or in a subdirectory, and the empty script although it ends in
    // .lua.
    for (const char* name : {"res/sub/config.json", "res/readme.txt", "config.json", "version.json",
                             "src/empty.lua"}) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(fs::is_regular_file(out / name));
      EXPECT_EQ(swtest::readFile(out / name), files_.at(name));
    }
    // Packed, the long repetitive script is stored smaller than its text.
    const auto storedSize = fs::file_size(out / "src/main.lua");
    if (zip) {
      EXPECT_LT(storedSize, files_.at("src/main.lua").size());
    } else {
      // Unpacked, the sign in front of the ciphertext makes the file larger than its 2016 bytes of
      // text.
      EXPECT_GT(storedSize, files_.at("src/main.lua").size());
    }
  }
}

TEST_F(CipherEncryptTool, ChosenExtensionsReplaceTheDefault) {
  const fs::path out = root_ / "out";
  // An extension may be given with or without its dot. The list replaces the default instead of
  // adding to it, which is why main.lua now comes out as plain text.
  ASSERT_EQ(run({"--ext", "txt,.PNG", project_.string(), out.string()}), 0) << output_;
  EXPECT_EQ(hostRead(out / "res/readme.txt"), files_.at("res/readme.txt"));
  EXPECT_EQ(hostRead(out / "res/Hero.PNG"), files_.at("res/Hero.PNG"));
  EXPECT_EQ(swtest::readFile(out / "src/main.lua"), files_.at("src/main.lua"));
}

TEST_F(CipherEncryptTool, WrongArgumentsGiveTheUsage) {
  const std::string src = project_.string();
  // In order: no paths, one path, three paths, an unknown option, an empty extension list, and
  // --ext with no value after it.
  const std::vector<std::vector<std::string>> wrong = {
      {}, {src}, {src, "a", "b"}, {"--bogus", src, "out"}, {"--ext", "", src, "out"}, {src, "--ext"},
  };
  for (const auto& args : wrong) {
    SCOPED_TRACE(testing::PrintToString(args));
    // Wrong usage exits with 2, while a well-formed call that is refused exits with 1, so scripts
    // can tell them apart.
    EXPECT_EQ(run(args), 2);
    EXPECT_NE(output_.find("usage: encrypt-project"), std::string::npos);
  }
}

TEST_F(CipherEncryptTool, HelpGivesTheUsageAndSucceeds) {
  // Asked for, the usage is a success and needs no paths.
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_NE(output_.find("usage: encrypt-project"), std::string::npos);
  EXPECT_NE(output_.find("--ext <list>"), std::string::npos);
}

TEST_F(CipherEncryptTool, RefusesAnOutputInsideTheProjectOrAMissingProject) {
  // An output below the project would become part of the tree being read.
  EXPECT_EQ(run({project_.string(), (project_ / "build").string()}), 1);
  EXPECT_NE(output_.find("outside the project"), std::string::npos);
  // The refusal comes before the output directory is made, so the project is left without a stray
  // build directory.
  EXPECT_FALSE(fs::exists(project_ / "build"));
  // The project itself counts as inside, too.
  EXPECT_EQ(run({project_.string(), project_.string()}), 1);
  EXPECT_EQ(run({(root_ / "missing").string(), (root_ / "out").string()}), 1);
  EXPECT_NE(output_.find("not a directory"), std::string::npos);
}
