// FileUtils: lookup order, the raw read, the data and contents hooks, writable path, threads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "cocos2d.h"
#include "cocos2d/test_seams.h"
#include "temp_dir.h"

// Runs the FileUtils singleton against real files in a temporary directory and checks resolved
// paths, file contents, hook calls and log lines. A lookup turns a name into a full path through
// the search paths and the resource root; string and data reads then pass through the registered
// hooks, while getFileData skips them. The fixture destroys the singleton after each test, but the
// hook records, the working directory and the environment belong to the process, so tests that
// touch them have to deal with them by hand.
USING_NS_CC;
using swtest::TempDir;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fu = FileUtils::getInstance();
        // Keeps failed reads from raising a message box, since several tests read missing files on
        // purpose.
        fu->setPopupNotify(false);
    }
    void TearDown() override { FileUtils::destroyInstance(); }
    FileUtils* fu = nullptr;
    TempDir dir;
};

// Hooks are plain function pointers: they record into these.
std::mutex hookMutex;
// Hooks on several reader threads append to both lists, hence the mutex. The lists outlive a
// single test, so call clearHookRecords before counting entries.
std::vector<std::string> dataHookPaths;
std::vector<std::string> contentsHookPaths;

// Answers a read with the file's own bytes in upper case. It has to read with getFileData, which
// does not call hooks: getStringFromFile or getDataFromFile would call this hook again without
// end.
Data upperCaseHook(const std::string& fullPath)
{
    {
        // The lock covers just the push_back, so reader threads do not wait for each other's file
        // reads.
        std::lock_guard<std::mutex> lock(hookMutex);
        dataHookPaths.push_back(fullPath);
    }
    ssize_t size = 0;
    unsigned char* bytes = FileUtils::getInstance()->getFileData(fullPath, "rb", &size);
    // A failed read leaves size at 0, so the loop does not touch the null pointer and an empty
    // Data goes back. Otherwise fastSet hands the malloc'd buffer to d, which is why nothing is
    // freed here.
    for (ssize_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(toupper(bytes[i]));
    Data d;
    if (bytes) d.fastSet(bytes, size);
    return d;
}

// Returning an empty Data lets the read carry on: with both hooks set, the text still comes from
// upperCaseHook.
Data noteContentsHook(const std::string& fullPath)
{
    std::lock_guard<std::mutex> lock(hookMutex);
    contentsHookPaths.push_back(fullPath);
    return Data();
}

void clearHookRecords()
{
    std::lock_guard<std::mutex> lock(hookMutex);
    dataHookPaths.clear();
    contentsHookPaths.clear();
}

}  // namespace

TEST_F(FileUtilsTest, RelativeNamesAreTriedUnderSearchPathsThenRootThenAsGiven)
{
    const std::string a = dir.path() + "/a";
    const std::string b = dir.path() + "/b";
    const std::string root = dir.path() + "/root";
    dir.write("a/only-a.txt", "A");
    dir.write("a/both.txt", "A");
    dir.write("b/both.txt", "B");
    dir.write("b/only-b.txt", "B");
    dir.write("root/in-root.txt", "R");
    dir.write("root/sub/in-sub.txt", "S");
    dir.write("cwd/as-given.txt", "C");

    // b is listed before a, so both.txt, which exists in both, has to come from b until a is moved
    // to the front below.
    fu->setSearchPaths({b, a});  // no trailing '/': added
    fu->setDefaultResourceRootPath(root);
    fu->addSearchPath("sub", /*front=*/false);  // relative: under the root
    // The last lookup step tries the name relative to the working directory, so as-given.txt is
    // found there and comes back without a folder.
    ASSERT_EQ(chdir((dir.path() + "/cwd").c_str()), 0);

    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{b + "/", a + "/", root + "/sub/"}));
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"both.txt", b + "/both.txt"},  // the first search path wins
        {"only-a.txt", a + "/only-a.txt"},
        {"in-sub.txt", root + "/sub/in-sub.txt"},
        {"in-root.txt", root + "/in-root.txt"},
        {"as-given.txt", "as-given.txt"},
        {"missing.txt", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fu->fullPathForFilename(c.name), c.expected) << c.name;

    fu->addSearchPath(a, /*front=*/true);
    EXPECT_EQ(fu->fullPathForFilename("both.txt"), a + "/both.txt");  // cache cleared by the change
    EXPECT_TRUE(fu->isFileExist("only-b.txt"));
    EXPECT_FALSE(fu->isFileExist("a"));  // directories are no files
    // The working directory lies inside dir, which is about to be removed, so step out of it
    // first.
    ASSERT_EQ(chdir("/"), 0);
}

TEST_F(FileUtilsTest, AbsoluteNamesAreUsedAsTheyAreWhenTheFileExists)
{
    const std::string file = dir.write("x/abs.txt", "data");
    // This folder does not hold the file, so a hit can come only from the absolute name itself.
    fu->setSearchPaths({dir.path() + "/elsewhere"});
    EXPECT_TRUE(fu->isAbsolutePath(file));
    EXPECT_FALSE(fu->isAbsolutePath("x/abs.txt"));
    EXPECT_EQ(fu->fullPathForFilename(file), file);
    EXPECT_EQ(fu->fullPathForFilename(dir.path() + "/x/none.txt"), "");
}

TEST_F(FileUtilsTest, CachedLookupsFollowEveryKindOfChange)
{
    dir.write("one/f.txt", "1");
    dir.write("two/f.txt", "2");
    fu->setSearchPaths({dir.path() + "/one"});
    EXPECT_EQ(fu->getStringFromFile("f.txt"), "1");
    fu->setSearchPaths({dir.path() + "/two"});
    EXPECT_EQ(fu->getStringFromFile("f.txt"), "2");
    // The relative entry is set while another root is in force. Once the root changes, the same
    // entry has to resolve anew, to two/ under dir.
    fu->setSearchPaths({"two"});
    fu->setDefaultResourceRootPath(dir.path());  // relative entries move with the root
    EXPECT_EQ(fu->getSearchPaths(), std::vector<std::string>{dir.path() + "/two/"});
    EXPECT_EQ(fu->getStringFromFile("f.txt"), "2");
    EXPECT_EQ(fu->fullPathForFilename("late.txt"), "");
    dir.write("two/late.txt", "L");  // a miss is not cached
    EXPECT_EQ(fu->getStringFromFile("late.txt"), "L");
}

TEST_F(FileUtilsTest, HooksSeeTheFullPathAndTheRawReadBypassesThem)
{
    // The length 11 is given because a string built from the pointer alone would end at the zero
    // byte after "hello". That byte also shows that contents are handled by size, not as C
    // strings.
    const std::string full = dir.write("res/hello.txt", std::string("hello\0world", 11));
    fu->setSearchPaths({dir.path() + "/res"});
    clearHookRecords();

    EXPECT_EQ(fu->getStringFromFile("hello.txt"), std::string("hello\0world", 11));  // no hook: as stored
    fu->registFileUtilsGetDataFunc(upperCaseHook);
    fu->registFileUtilsGetContentsFunc(noteContentsHook);
    EXPECT_EQ(fu->getStringFromFile("hello.txt"), std::string("HELLO\0WORLD", 11));
    Data data = fu->getDataFromFile("hello.txt");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.getBytes()), static_cast<size_t>(data.getSize())),
              std::string("HELLO\0WORLD", 11));

    ssize_t size = 0;
    unsigned char* raw = fu->getFileData("hello.txt", "rb", &size);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(raw), static_cast<size_t>(size)), std::string("hello\0world", 11));
    free(raw);

    EXPECT_TRUE(fu->getStringFromFile("absent.txt").empty());
    EXPECT_TRUE(fu->getDataFromFile("absent.txt").isNull());
    // Two entries each: one getStringFromFile and one getDataFromFile made while the hooks were
    // set. The read before registration, the raw read and the absent names add none.
    EXPECT_EQ(dataHookPaths, (std::vector<std::string>{full, full}));
    EXPECT_EQ(contentsHookPaths, (std::vector<std::string>{full, full}));

    fu->registFileUtilsGetDataFunc(nullptr);
    fu->registFileUtilsGetContentsFunc(nullptr);
    EXPECT_EQ(fu->getStringFromFile("hello.txt"), std::string("hello\0world", 11));
    EXPECT_EQ(contentsHookPaths.size(), 2u);
}

TEST_F(FileUtilsTest, RawReadGivesEmptyFilesAndNullForMissingOnes)
{
    dir.write("empty.bin", "");
    fu->setSearchPaths({dir.path()});
    // A nonzero start shows that the call itself writes the 0, for an empty file and for a missing
    // one alike.
    ssize_t size = 99;
    unsigned char* empty = fu->getFileData("empty.bin", "rb", &size);
    EXPECT_EQ(size, 0);
    free(empty);
    size = 99;
    EXPECT_EQ(fu->getFileData("missing.bin", "rb", &size), nullptr);
    EXPECT_EQ(size, 0);

    seams::LogCapture capture;  // with popups on, a failed read says so through a message box
    fu->setPopupNotify(true);
    EXPECT_EQ(fu->getFileData("missing.bin", "rb", nullptr), nullptr);
    EXPECT_TRUE(capture.contains("Get data from file(missing.bin) failed!"));
}

// A file larger than the read limit fails to read, whether its size is known beforehand (a
// sparse file) or only while reading (a /proc file reports size 0).
TEST_F(FileUtilsTest, ReadsStopAtTheLimit)
{
    const size_t small = 64 * 1024;
    const size_t defaultLimit = seams::FileReadLimit::defaultLimit();
    EXPECT_EQ(defaultLimit, size_t(512) << 20);
    dir.write("exact.bin", std::string(small, 'a'));
    dir.write("over.bin", std::string(small + 1, 'a'));
    const std::string sparse = dir.write("sparse.bin", "");
    // Stretches the file to 16 GiB without writing data, so its reported size alone is over the
    // 512 MiB default limit.
    ASSERT_EQ(truncate(sparse.c_str(), off_t(16) << 30), 0);
    ASSERT_EQ(symlink("/proc/self/status", (dir.path() + "/status.txt").c_str()), 0);
    fu->setSearchPaths({dir.path()});

    struct Case {
        const char* name;
        size_t limit;
        bool readable;
    };
    // The limit is inclusive: exact.bin has 65536 bytes and is read, over.bin has one more and is
    // refused. The same status.txt passes with a limit of 65536 and fails with 64.
    const Case cases[] = {
        {"exact.bin", small, true}, {"over.bin", small, false},   {"sparse.bin", defaultLimit, false},
        {"status.txt", small, true}, {"status.txt", 64, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " limit " + std::to_string(c.limit));
        seams::FileReadLimit bound(c.limit);
        seams::LogCapture capture;
        ssize_t size = 0;
        unsigned char* bytes = fu->getFileData(c.name, "rb", &size);
        EXPECT_EQ(bytes != nullptr, c.readable);
        // Holds for refused files too: the reported size must not exceed the limit.
        EXPECT_LE(static_cast<size_t>(size), c.limit);
        free(bytes);
        EXPECT_EQ(fu->getStringFromFile(c.name).empty(), !c.readable);
        EXPECT_EQ(capture.contains("bytes, not read"), !c.readable);
    }
}

TEST_F(FileUtilsTest, WritablePathDefaultsToAPerUserFolderMadeOnDemand)
{
    const char* old = getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned. Afterwards old serves
    // only to tell a variable that was set from one that was not.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", (dir.path() + "/data").c_str(), 1);
    const std::string expected = dir.path() + "/data/stonewake/";
    EXPECT_EQ(fu->getWritablePath(), expected);
    struct stat st;
    EXPECT_EQ(stat(expected.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));

    fu->setWritablePath(dir.path() + "/chosen");
    EXPECT_EQ(fu->getWritablePath(), dir.path() + "/chosen/");
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

// Loading threads read while the main thread changes search paths and hooks. Run under
// ThreadSanitizer too (a build with -DSTONEWAKE_SANITIZE=thread).
TEST_F(FileUtilsTest, ReadsAreSafeWhileSearchPathsAndHooksChange)
{
    for (int i = 0; i < 20; ++i) dir.write("one/f" + std::to_string(i) + ".txt", "one");
    for (int i = 0; i < 20; ++i) dir.write("two/f" + std::to_string(i) + ".txt", "two");
    fu->setSearchPaths({dir.path() + "/one"});
    clearHookRecords();

    std::atomic<bool> stop{false};
    std::atomic<int> badReads{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the threads run. The rest is
        // captured by reference, which holds because the threads are joined before those locals go
        // away.
        readers.emplace_back([&, t] {
            int n = 0;
            while (!stop.load()) {
                // The offset t starts the threads on different files: for t = 3 the first name is
                // f3.txt, and after f19.txt it wraps round to f0.txt.
                std::string name = "f" + std::to_string((n++ + t) % 20) + ".txt";
                std::string text = fu->getStringFromFile(name);
                // Either folder, in either case: never torn, never empty.
                if (text != "one" && text != "two" && text != "ONE" && text != "TWO") ++badReads;
                // Each name exists in both folders, so a lookup has to succeed whichever search
                // path list is in force.
                if (fu->fullPathForFilename(name).empty()) ++badReads;
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        fu->setSearchPaths({dir.path() + (i % 2 ? "/one" : "/two")});
        fu->addSearchPath(dir.path() + "/two", i % 3 == 0);
        // Odd i sets the data hook and drops the contents hook, even i does the reverse. Between
        // these two lines both or neither can be set, so readers may meet each combination.
        fu->registFileUtilsGetDataFunc(i % 2 ? upperCaseHook : nullptr);
        fu->registFileUtilsGetContentsFunc(i % 2 ? nullptr : noteContentsHook);
        (void)fu->getSearchPaths();
        fu->purgeCachedEntries();
    }
    stop = true;
    for (auto& r : readers) r.join();
    EXPECT_EQ(badReads.load(), 0);
    // The loop ends with i = 199, which leaves upperCaseHook registered, so it is taken out here.
    fu->registFileUtilsGetDataFunc(nullptr);
    fu->registFileUtilsGetContentsFunc(nullptr);
    std::lock_guard<std::mutex> lock(hookMutex);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    for (const auto& p : contentsHookPaths) EXPECT_EQ(p.rfind(dir.path(), 0), 0u) << p;  // full paths only
}
