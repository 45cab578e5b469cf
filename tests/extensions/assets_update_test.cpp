// Asset updates end to end: cc.AssetsManagerIncrement from Lua against a real HTTP server on
// 127.0.0.1, real ZIP packages and a real writable folder; the notifications reach the Lua
// functions on the main thread while the scheduler runs.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "cocos2d/test_seams.h"
#include "extensions/assets-manager/AssetsManagerIncrement.h"
#include "lua_test_support.h"
#include "lua_tracking.h"
#include "small_file_system.h"
#include "update_server.h"
#include "zip_archive.h"

namespace extensions_test {
namespace {

using swtest::makeZip;

std::thread::id s_mainThread;

// onMainThread(): true on the thread that runs the tests.
int onMainThread(lua_State* L)
{
    lua_pushboolean(L, std::this_thread::get_id() == s_mainThread);
    return 1;
}

// Records every notification as "kind:value"; `finished` is set by success or error.
const char kUpdateScript[] = R"(
    notes, finished, offMainThread = {}, false, false
    function note(kind, value)
        if not onMainThread() then offMainThread = true end
        notes[#notes + 1] = kind .. ":" .. tostring(value)
    end
    m = cc.AssetsManagerIncrement:new(packageUrl, versionUrl, storage)
    m:retain()
    m:setConnectionTimeout(1)
    m:setDelegate(function(percent) note("progress", percent) end, 0)
    m:setDelegate(function() note("success", "") finished = true end, 1)
    m:setDelegate(function(code) note("error", code) finished = true end, 2)
    m:setDelegate(function(percent) note("float", percent) end, 3)
)";

class AssetsUpdate : public luatest::LuaEngineTest {
protected:
    void SetUp() override
    {
        luatest::LuaEngineTest::SetUp();
        s_mainThread = std::this_thread::get_id();
        lua_register(L, "onMainThread", onMainThread);
        cocos2d::FileUtils::getInstance()->setWritablePath(writable.path() + "/");
        storage = writable.path() + "/assets/";
    }

    void TearDown() override
    {
        run("if m then m:release() m = nil end");
        luatest::LuaEngineTest::TearDown();
    }

    void write(const std::string& name, const std::string& bytes) const
    {
        std::string path = server.root() + "/" + name;
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // Puts the writable path, and the storage path in it, on another folder.
    void useWritable(const std::string& folder)
    {
        cocos2d::FileUtils::getInstance()->setWritablePath(folder + "/");
        writablePath = folder;
        storage = folder + "/assets/";
    }

    // Runs one update from Lua and drives the scheduler until it has finished (at most 20 s):
    // the last notification, "success:" or "error:<code>". `beforeUpdate` runs after the
    // delegates are set; `eachTurn` between the scheduler's turns.
    std::string update(const std::string& versionUrl, const std::string& packageUrl,
                       const std::string& beforeUpdate = "", const std::function<void()>& eachTurn = nullptr)
    {
        lua_pushstring(L, versionUrl.c_str());
        lua_setglobal(L, "versionUrl");
        lua_pushstring(L, packageUrl.c_str());
        lua_setglobal(L, "packageUrl");
        lua_pushstring(L, storage.c_str());
        lua_setglobal(L, "storage");
        EXPECT_EQ(run("if m then m:release() end"), "");
        EXPECT_EQ(run(kUpdateScript), "");
        EXPECT_EQ(run(beforeUpdate), "");
        EXPECT_EQ(run("m:update()"), "");
        auto* scheduler = cocos2d::Director::getInstance()->getScheduler();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!finished() || manager()->isUpdating()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the update did not finish";
                return "";
            }
            scheduler->update(0.016f);
            if (eachTurn) eachTurn();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(run("assert(not offMainThread, 'a notification ran off the main thread')"), "");
        return lastNote();
    }

    bool finished()
    {
        lua_getglobal(L, "finished");
        const bool value = lua_toboolean(L, -1) != 0;
        lua_pop(L, 1);
        return value;
    }

    cocos2d::extension::AssetsManagerIncrement* manager()
    {
        return globalObject<cocos2d::extension::AssetsManagerIncrement>(L, "m");
    }

    std::string lastNote()
    {
        EXPECT_EQ(run("lastNote = notes[#notes]"), "");
        return globalString("lastNote");
    }

    std::string notesOf(const std::string& kind)
    {
        EXPECT_EQ(run("local t = {} for _, n in ipairs(notes) do if n:find('" + kind +
                      ":', 1, true) == 1 then t[#t + 1] = n end end joined = table.concat(t, ' ')"),
                  "");
        return globalString("joined");
    }

    // What the engine's file lookup finds for a name, read whole; "" when it finds nothing.
    static std::string found(const std::string& name)
    {
        const std::string path = cocos2d::FileUtils::getInstance()->fullPathForFilename(name);
        return path.empty() ? "" : swtest::readFile(path);
    }

    // Every file and folder under the writable path (the storage path, the stored version and
    // whatever an update left), with the bytes of the small files.
    std::string listing() const
    {
        namespace fs = std::filesystem;
        std::set<std::string> lines;
        for (const auto& entry : fs::recursive_directory_iterator(writablePath)) {
            std::string line = entry.path().lexically_relative(writablePath).string();
            if (entry.is_regular_file()) {
                line += entry.file_size() <= 64 ? " = " + swtest::readFile(entry.path()) :
                                                  " " + std::to_string(entry.file_size()) + " bytes";
            }
            lines.insert(line);
        }
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }

    HttpServer server;
    swtest::TempDir writable;
    std::string writablePath = writable.path();
    std::string storage;
};

TEST_F(AssetsUpdate, NewVersionIsDownloadedUnpackedAndFound)
{
    write("version.json", R"({"version": "1.0"})");
    write("full.zip", makeZip({{"res/a.txt", "A1"}, {"res/sub/", ""}, {"res/sub/b.txt", "B1"}}));

    EXPECT_EQ(update(server.url("version.json"), server.url("full.zip")), "success:");
    EXPECT_EQ(found("res/a.txt"), "A1");
    EXPECT_EQ(found("res/sub/b.txt"), "B1");
    EXPECT_EQ(cocos2d::FileUtils::getInstance()->fullPathForFilename("res/a.txt"), storage + "res/a.txt");
    EXPECT_EQ(manager()->getVersion(), "1.0");
    // Both progress forms, in step, up to the whole package.
    EXPECT_NE(notesOf("progress").find("progress:100"), std::string::npos) << notesOf("progress");
    EXPECT_NE(notesOf("float").find("float:100"), std::string::npos) << notesOf("float");

    // The same version again: nothing new.
    EXPECT_EQ(update(server.url("version.json"), server.url("full.zip")), "error:2");
    EXPECT_EQ(notesOf("progress"), "");
}

TEST_F(AssetsUpdate, IncrementsAfterTheStoredVersionOnly)
{
    write("version.json", R"({"version": "1.0"})");
    write("full.zip", makeZip({{"res/a.txt", "A1"}, {"res/b.txt", "B1"}}));
    ASSERT_EQ(update(server.url("version.json"), server.url("full.zip")), "success:");

    write("version.json", R"({"version": "1.2", "packages": [
        {"version": "1.0", "url": "full.zip"},
        {"version": "1.1", "url": "patch-1.1.zip"},
        {"version": "1.2", "url": ")" + server.url("patch-1.2.zip") + R"("}]})");
    write("patch-1.1.zip", makeZip({{"res/a.txt", "A2"}}));
    write("patch-1.2.zip", makeZip({{"res/c.txt", "C3"}}));
    const std::string before = server.requests();
    EXPECT_EQ(update(server.url("version.json"), server.url("full.zip")), "success:");

    EXPECT_EQ(server.requests().substr(before.size()),
              "GET /version.json\nGET /patch-1.1.zip\nGET /patch-1.2.zip\n");
    EXPECT_EQ(found("res/a.txt"), "A2");
    EXPECT_EQ(found("res/b.txt"), "B1");
    EXPECT_EQ(found("res/c.txt"), "C3");
    EXPECT_EQ(manager()->getVersion(), "1.2");

    // Forgotten version: the whole package again.
    EXPECT_EQ(run("m:deleteVersion() assert(m:getVersion() == '')"), "");
}

// Failed updates: the error code, and nothing stored or unpacked.
struct FailureCase {
    const char* name;
    swtest::ZipEntries package;  // empty: "full.zip" holds `packageBytes`
    std::string packageBytes;
    std::string versionPath;     // on the HTTP server; "silent" for the server that never answers
    const char* lastNote;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class AssetsUpdateFailure : public AssetsUpdate, public testing::WithParamInterface<FailureCase> {};

TEST_P(AssetsUpdateFailure, ReportsAndKeepsTheOldState)
{
    const FailureCase& c = GetParam();
    write("version.json", R"({"version": "1.0"})");
    write("full.zip", c.package.empty() ? c.packageBytes : makeZip(c.package));
    SilentServer silent;
    const std::string versionUrl = c.versionPath == "silent" ? silent.url("version.json") : server.url(c.versionPath);

    EXPECT_EQ(update(versionUrl, server.url("full.zip")), c.lastNote);
    EXPECT_EQ(manager()->getVersion(), "");
    EXPECT_EQ(notesOf("success"), "");
    // A refused package writes nothing at all.
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(storage + "ok.txt"));
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(writable.path() + "/escaped.txt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetsUpdateFailure, testing::Values(
    FailureCase{"BrokenPackage", {}, "this is no zip archive", "version.json", "error:3"},
    FailureCase{"EntryClimbingOut", {{"ok.txt", "ok"}, {"../escaped.txt", "x"}}, "", "version.json", "error:3"},
    FailureCase{"EntryClimbingOutWithBackslashes", {{"ok.txt", "ok"}, {"sub\\..\\..\\escaped.txt", "x"}}, "",
                "version.json", "error:3"},
    FailureCase{"AbsoluteEntry", {{"ok.txt", "ok"}, {"/tmp/escaped.txt", "x"}}, "", "version.json", "error:3"},
    FailureCase{"MissingVersionFile", {{"ok.txt", "ok"}}, "", "nothing-here.json", "error:1"},
    FailureCase{"NoVersionInTheFile", {{"ok.txt", "ok"}}, "", "full.zip", "error:1"},
    FailureCase{"ServerThatNeverAnswers", {{"ok.txt", "ok"}}, "", "silent", "error:1"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The second entry cannot be written (its folder would be the first entry's file): the package
// is left half unpacked, and must not become the current version.
TEST_F(AssetsUpdate, AHalfUnpackedPackageIsNotCurrentAndIsTakenAgain)
{
    write("version.json", R"({"version": "1.0"})");
    write("full.zip", makeZip({{"a.txt", "first"}, {"a.txt/b.txt", "cannot be"}}));
    EXPECT_EQ(update(server.url("version.json"), server.url("full.zip")), "error:3");
    EXPECT_EQ(manager()->getVersion(), "");

    write("full.zip", makeZip({{"c.txt", "whole"}}));
    EXPECT_EQ(update(server.url("version.json"), server.url("full.zip")), "success:");
    EXPECT_EQ(manager()->getVersion(), "1.0");
    EXPECT_EQ(found("c.txt"), "whole");
}

// A script that retries from its error notification gets a second update, and its notification.
TEST_F(AssetsUpdate, AnUpdateStartedFromItsOwnNotificationRuns)
{
    const std::string unreachable = [] {
        SilentServer closed;  // its port, once closed, refuses connections
        return closed.url("version.json");
    }();
    EXPECT_EQ(update(unreachable, server.url("full.zip"), R"(
        tries = 0
        m:setDelegate(function(code)
            tries = tries + 1
            note("error", code)
            if tries == 1 then m:update() else finished = true end
        end, 2)
    )"), "error:1");
    EXPECT_EQ(notesOf("error"), "error:1 error:1");
}

// A game that quit while it downloaded left the partial package and a half-filled staging
// folder: the next update removes both, whatever its outcome.
TEST_F(AssetsUpdate, WhatAnInterruptedUpdateLeftIsRemovedByTheNext)
{
    write("version.json", R"({"version": "1.0"})");
    std::string download;
    const std::string writablePrefix = writablePath + "/";
    EXPECT_EQ(update(server.url("version.json"), server.url("trickle"), "", [&] {
        for (const auto& entry : std::filesystem::directory_iterator(writablePath)) {
            if (entry.path().extension() == ".download") download = entry.path();
        }
    }), "error:1");
    ASSERT_NE(download, "") << "no package was being downloaded";
    EXPECT_FALSE(std::filesystem::exists(download));
    const std::string staging = writablePrefix + ".assets.unpacking/res/half.txt";
    writable.write(download.substr(writablePrefix.size()), "partial");
    writable.write(staging.substr(writablePrefix.size()), "half");

    write("full.zip", makeZip({{"res/a.txt", "A1"}}));
    EXPECT_EQ(update(server.url("version.json"), server.url("full.zip")), "success:");
    const std::string version = std::filesystem::path(download).filename().replace_extension(".version");
    EXPECT_EQ(listing(), "assets\n" + version + " = 1.0\nassets/res\nassets/res/a.txt = A1\n");
}

TEST_F(AssetsUpdate, FollowsRedirectsOverHttp)
{
    write("version.json", R"({"version": "1.0"})");
    write("full.zip", makeZip({{"ok.txt", "ok"}}));
    EXPECT_EQ(update(server.url("redirect?to=" + server.url("version.json")), server.url("full.zip")), "success:");
    EXPECT_EQ(found("ok.txt"), "ok");
}

// libcurl would follow ftp:// by default (and fail otherwise: nothing listens on port 9).
TEST_F(AssetsUpdate, RefusesRedirectsToOtherSchemes)
{
    write("full.zip", makeZip({{"ok.txt", "ok"}}));
    for (const char* target : {"ftp://127.0.0.1:9/version.json", "file:///etc/hostname"}) {
        cocos2d::seams::LogCapture log;
        EXPECT_EQ(update(server.url(std::string("redirect?to=") + target), server.url("full.zip")), "error:1");
        EXPECT_TRUE(log.contains("Unsupported protocol")) << target;
    }
}

// Hostile or broken servers and version files, each after a first update to 1.0: the update
// ends with its error code, only the listed requests are made, memory and disk stay bounded, and
// the storage path and the stored version are as before.
enum class Package { Plain, PastTheFreeSpace, LargerThanItSays };

struct HostileCase {
    const char* name;
    const char* versionPath;  // on the server; "version.json" holds `versionFile`
    std::string versionFile;  // {server}, {root} (the server's folder) and {listener} filled in
    const char* packageUrl;   // the script's, filled in the same way
    Package package;          // what full.zip holds
    bool smallDisk;           // the writable path on a file system of 80 MiB
    const char* lastNote;
    const char* requests;     // what the server is asked for
    const char* endless;      // the hostile answer whose bytes sent are bounded, or null
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

const char kNewVersion[] = R"({"version": "1.1"})";

std::string chainTo(const std::string& url)
{
    return R"({"version": "1.1", "packages": [{"version": "1.0", "url": "full.zip"}, {"version": "1.1", "url": ")" +
           url + R"("}]})";
}

// Stated size 1000, holding 1 MiB: the size fields of the local and the central header patched.
std::string packageLargerThanItSays()
{
    std::string zip = makeZip({{"res/big.txt", std::string(1 << 20, 'z')}});
    const std::string real("\x00\x00\x10\x00", 4), stated("\xe8\x03\x00\x00", 4);
    size_t patched = 0;
    for (size_t at = zip.find(real); at != std::string::npos; at = zip.find(real, at + 4), ++patched) {
        zip.replace(at, 4, stated);
    }
    EXPECT_EQ(patched, 2u);
    return zip;
}

std::string packageBytes(Package package)
{
    switch (package) {
    case Package::PastTheFreeSpace: return makeZip({{"res/big.bin", std::string(32 << 20, '\0')}});
    case Package::LargerThanItSays: return packageLargerThanItSays();
    case Package::Plain: break;
    }
    return makeZip({{"res/a.txt", "A2"}, {"res/owned.txt", "owned"}});
}

class AssetsUpdateHostile : public AssetsUpdate, public testing::WithParamInterface<HostileCase> {
protected:
    std::string fill(std::string text, const SilentServer& listener) const
    {
        const std::pair<std::string, std::string> fills[] = {
            {"{server}", server.url("").substr(0, server.url("").size() - 1)},
            {"{root}", server.root()},
            {"{listener}", listener.address()},
        };
        for (const auto& [mark, value] : fills) {
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
                text.replace(at, mark.size(), value);
                at += value.size();
            }
        }
        return text;
    }
};

TEST_P(AssetsUpdateHostile, EndsInItsErrorAndLeavesTheStorageAsItWas)
{
    const HostileCase& c = GetParam();
    std::optional<swtest::SmallFileSystem> small;
    if (c.smallDisk) {
        small.emplace(80);
        if (!small->mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here (it takes root)";
        useWritable(small->path());
    }
    SilentServer listener;
    write("version.json", R"({"version": "1.0"})");
    write("full.zip", makeZip({{"res/a.txt", "A1"}}));
    write("local.zip", makeZip({{"res/owned.txt", "owned"}}));
    ASSERT_EQ(update(server.url("version.json"), server.url("full.zip")), "success:");
    const std::string before = listing();
    const uint64_t usedBefore = small ? small->usedBytes() : 0;

    write("version.json", fill(c.versionFile, listener));
    write("full.zip", packageBytes(c.package));
    const std::string requestsBefore = server.requests();
    EXPECT_EQ(update(server.url(c.versionPath), fill(c.packageUrl, listener)), c.lastNote);

    EXPECT_EQ(server.requests().substr(requestsBefore.size()), c.requests);
    if (c.endless) {
        const int64_t sent = server.sentTo(c.endless);
        EXPECT_GE(sent, 0) << "the client kept reading";
        EXPECT_LT(sent, 64 << 20);
    }
    EXPECT_FALSE(listener.contacted());
    EXPECT_EQ(manager()->getVersion(), "1.0");
    EXPECT_EQ(listing(), before);
    if (small) {
        EXPECT_LE(small->usedBytes(), usedBefore + 64 * 1024);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetsUpdateHostile, testing::Values(
    HostileCase{"EndlessVersionFile", "endless", "", "{server}/full.zip", Package::Plain, false, "error:1",
                "GET /endless\n", "/endless"},
    HostileCase{"PackageStatedPastTheFreeSpace", "version.json", kNewVersion, "{server}/huge", Package::Plain, false,
                "error:0", "GET /version.json\nGET /huge\n", "/huge"},
    HostileCase{"EndlessPackage", "version.json", kNewVersion, "{server}/endless", Package::Plain, true, "error:0",
                "GET /version.json\nGET /endless\n", "/endless"},
    HostileCase{"TricklingPackage", "version.json", kNewVersion, "{server}/trickle", Package::Plain, false,
                "error:1", "GET /version.json\nGET /trickle\n", "/trickle"},
    HostileCase{"EntryPastTheFreeSpace", "version.json", kNewVersion, "{server}/full.zip",
                Package::PastTheFreeSpace, true, "error:0", "GET /version.json\nGET /full.zip\n", nullptr},
    HostileCase{"EntryLargerThanItSays", "version.json", kNewVersion, "{server}/full.zip",
                Package::LargerThanItSays, false, "error:3", "GET /version.json\nGET /full.zip\n", nullptr},
    HostileCase{"ChainNamesAFilePackage", "version.json", chainTo("file://{root}/local.zip"), "{server}/full.zip",
                Package::Plain, false, "error:1", "GET /version.json\n", nullptr},
    HostileCase{"ChainNamesAGopherPackage", "version.json", chainTo("gopher://{listener}/_FLUSHALL"),
                "{server}/full.zip", Package::Plain, false, "error:1", "GET /version.json\n", nullptr},
    HostileCase{"ScriptNamesADictPackage", "version.json", kNewVersion, "dict://{listener}/SET%20owned%201",
                Package::Plain, false, "error:1", "", nullptr},
    HostileCase{"ScriptNamesDevZero", "version.json", kNewVersion, "file:///dev/zero", Package::Plain, false,
                "error:1", "", nullptr}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace extensions_test
