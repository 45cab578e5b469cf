// HelperFunc's file data and file sign, and the data hook the engine reads every file through.
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "FileDataHook.h"
#include "HelperFunc.h"
#include "child_process.h"
#include "lua_test_support.h"
#include "temp_dir.h"

using namespace luatest;

namespace {

class FileDataTest : public LuaEngineTest {
protected:
    std::string read(const std::string& path)
    {
        const cocos2d::Data data = HelperFunc::getFileData(path);
        return data.isNull() ? "<null>" : std::string(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    }

    swtest::TempDir dir;
};

TEST_F(FileDataTest, SignedFilesComeBackDecryptedAndOthersUnchanged)
{
    const std::string text = "the plain text";
    struct Case {
        const char* name;
        std::string stored;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", text, text},
        {"shorter than the sign", "TES", "TES"},
        {"signed", encrypt(text), text},
        {"signed container", encrypt(text, kKey, kSign, true), text},
        {"part of the sign", "TESTSIG" + text, "TESTSIG" + text},
        {"another sign", encrypt(text, kKey, "OTHERSGN"), encrypt(text, kKey, "OTHERSGN")},
        {"another key", encrypt(text, "another key 1234"), "<null>"},
        {"empty", "", "<null>"},
    };
    installKey();
    for (const Case& c : cases) {
        const std::string path = dir.write(c.name, c.stored);
        EXPECT_EQ(read(path), c.expected) << c.name;
        ssize_t size = -1;
        unsigned char* bytes = HelperFunc::getFileData(path.c_str(), "rb", &size);
        EXPECT_EQ(bytes == nullptr, c.expected == "<null>") << c.name;
        EXPECT_EQ(size, bytes ? static_cast<ssize_t>(c.expected.size()) : 0) << c.name;
        std::free(bytes);
    }
    EXPECT_EQ(read(dir.path() + "/missing"), "<null>");
}

TEST_F(FileDataTest, BeforeTheKeyIsInstalledEveryFileIsUnchanged)
{
    const std::string sealed = encrypt("text");
    const std::string path = dir.write("sealed", sealed);
    EXPECT_EQ(read(path), sealed);
    installKey();
    EXPECT_EQ(read(path), "text");
    stack->cleanupXXTEAKeyAndSign();
    EXPECT_EQ(read(path), sealed);
}

TEST_F(FileDataTest, TheHookFeedsEngineReads)
{
    installKey();
    dir.write("res/config.txt", encrypt("decrypted"));
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    files->setSearchPaths({dir.path()});
    files->registFileUtilsGetDataFunc(fileUtilsGetDataHook);
    EXPECT_EQ(files->getStringFromFile("res/config.txt"), "decrypted");
    const cocos2d::Data data = files->getDataFromFile("res/config.txt");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.getBytes()), data.getSize()), "decrypted");
}

TEST_F(FileDataTest, TheFileSignIsTheMd5OfTheStoredBytes)
{
    installKey();
    const std::string path = dir.write("sealed.lua", encrypt("return 1"));
    std::string md5sum;
    ASSERT_EQ(swtest::runToEnd({{"/usr/bin/md5sum", path}, {}, "", ""}, 10000, &md5sum), 0);
    EXPECT_EQ(HelperFunc::getFileSign(path), md5sum.substr(0, 32));
    EXPECT_EQ(HelperFunc::getFileSign(dir.write("empty", "")), "");
    EXPECT_EQ(HelperFunc::getFileSign(dir.path() + "/missing"), "");
}

// Loading threads read through the hook while the main thread is busy with its own reads.
TEST_F(FileDataTest, TheHookServesSeveralThreadsAtOnce)
{
    installKey();
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        const std::string text = "file " + std::to_string(i) + std::string(1000, 'x');
        dir.write("res/" + std::to_string(i), i % 2 ? encrypt(text, kKey, kSign, i % 4 == 1) : text);
        names.push_back("res/" + std::to_string(i));
    }
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    files->setSearchPaths({dir.path()});
    files->registFileUtilsGetDataFunc(fileUtilsGetDataHook);

    std::atomic<int> wrong{0};
    auto readAll = [&]() {
        for (int round = 0; round < 50; ++round) {
            for (size_t i = 0; i < names.size(); ++i) {
                const std::string text = files->getStringFromFile(names[i]);
                if (text.rfind("file " + std::to_string(i), 0) != 0 || text.size() != 1006) ++wrong;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(readAll);
    readAll();
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(FileDataWithoutEngineTest, ReadsNothingAndCreatesNoEngine)
{
    swtest::TempDir dir;
    const std::string path = dir.write("plain", "text");
    EXPECT_EQ(HelperFunc::getFileData(path.c_str(), "rb", nullptr), nullptr);
    EXPECT_EQ(cocos2d::LuaEngine::getExistingInstance(), nullptr);
    cocos2d::FileUtils::destroyInstance();
}

}  // namespace
