// cc.LuaLoadChunksFromZIP: Lua entries of a ZIP archive (plain, or stored encrypted as a whole,
// or with encrypted entries) compiled into package.preload.
#include <cstdio>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "lua_test_support.h"
#include "temp_dir.h"
#include "zip_archive.h"

using namespace luatest;

namespace {

using Entries = swtest::ZipEntries;
using swtest::makeZip;

// The archive with the inflated size that its headers state for one entry replaced (local and
// central headers alike), as a forged archive would have it.
std::string withStatedSize(std::string zip, const std::string& name, uint32_t size)
{
    // The reader may take the size from the local or the central header, so both must tell the
    // same lie. Each row gives the offsets within one header kind of the name length, the name and
    // the inflated size.
    const struct {
        const char* signature;
        size_t nameLengthAt, nameAt, sizeAt;
    } headers[] = {{"PK\x03\x04", 26, 30, 22}, {"PK\x01\x02", 28, 46, 24}};
    for (const auto& header : headers) {
        // The search resumes one byte after each hit, so signature bytes that turn up inside
        // packed data are visited too; the name comparison below passes over them.
        for (size_t at = zip.find(header.signature); at != std::string::npos; at = zip.find(header.signature, at + 1)) {
            // ZIP fields are little-endian. The casts keep bytes above 127 from turning negative
            // before they are joined: 0A 00 gives 10, the length of "forged.lua".
            const size_t nameLength = static_cast<unsigned char>(zip[at + header.nameLengthAt]) |
                                      static_cast<unsigned char>(zip[at + header.nameLengthAt + 1]) << 8;
            if (zip.compare(at + header.nameAt, nameLength, name) != 0) continue;
            // Lowest byte first as well: a size of 100 is written as 64 00 00 00.
            for (size_t i = 0; i < 4; ++i) zip[at + header.sizeAt + i] = static_cast<char>(size >> (8 * i));
        }
    }
    return zip;
}

// Runs the loader on archives written to a directory of the test's own. The shared entries mix
// ones that must land in package.preload with ones that must not, and each name is looked up by
// the module name it would get.
class ChunkArchiveTest : public LuaEngineTest {
protected:
    void SetUp() override
    {
        LuaEngineTest::SetUp();
        installKey();
        // Bare names such as "chunks.zip" resolve only against this directory, which is also why
        // the logged path starts with it.
        cocos2d::FileUtils::getInstance()->setSearchPaths({dir.path()});
    }

    // cc.LuaLoadChunksFromZIP(name): "true", "false" or "nothing".
    std::string load(const std::string& name)
    {
        // The name travels as a global, so it needs no quoting inside the Lua source.
        lua_pushstring(L, name.c_str());
        lua_setglobal(L, "archiveName");
        // select('#') counts the returned values, which is the way to tell a call that returns
        // nothing from one that returns nil.
        EXPECT_EQ(run("local function counted(...) return select('#', ...), ... end"
                      " local n, value = counted(cc.LuaLoadChunksFromZIP(archiveName))"
                      " result = n == 0 and 'nothing' or tostring(value)"),
                  "");
        return globalString("result");
    }

    std::vector<std::string> preloaded(const std::vector<std::string>& names)
    {
        // The result keeps the order of the names asked for, so comparisons don't depend on Lua's
        // table order. Every push is popped again, and one test checks that the stack ends up
        // empty.
        std::vector<std::string> found;
        lua_getglobal(L, "package");
        lua_getfield(L, -1, "preload");
        for (const std::string& name : names) {
            lua_getfield(L, -1, name.c_str());
            if (lua_isfunction(L, -1)) found.push_back(name);
            lua_pop(L, 1);
        }
        lua_pop(L, 2);
        return found;
    }

    swtest::TempDir dir;
    const Entries entries = {
        {"a/b.lua", "return 'ab'"},
        {"bad.lua", "return ("},
        {"c.luac", "return 'c'"},
        {"x/readme.txt", "just text"},
        {"empty.lua", ""},
        {"d/e.lua", encrypt("return 'encrypted entry'")},
        {"f\\g.lua", "return 'backslash'"},
    };
    // The module name of each entry, in the same order: slashes and backslashes become dots, and
    // .lua or .luac is dropped. Any other extension stays, as in "x.readme.txt".
    const std::vector<std::string> names = {"a.b", "bad", "c", "x.readme.txt", "empty", "d.e", "f.g"};
};

TEST_F(ChunkArchiveTest, CompilesEveryLuaEntryIntoThePreloadTable)
{
    dir.write("chunks.zip", makeZip(entries));
    cocos2d::seams::LogCapture log;
    EXPECT_EQ(load("chunks.zip"), "true");
    // "bad" and "x.readme.txt" do not compile and "empty" has no code, which leaves four of the
    // seven. The "add" line is therefore no proof of success, since it is logged for x.readme.txt
    // too.
    EXPECT_EQ(preloaded(names), (std::vector<std::string>{"a.b", "c", "d.e", "f.g"}));
    EXPECT_TRUE(log.contains("lua_loadChunksFromZIP() - load zip file: " + dir.path() + "/chunks.zip"));
    // The star after the path marks an archive that was stored encrypted, as the next test
    // expects.
    EXPECT_FALSE(log.contains("chunks.zip*"));
    EXPECT_TRUE(log.contains("[luaLoadChunksFromZIP] add a.b to preload"));
    EXPECT_TRUE(log.contains("[luaLoadChunksFromZIP] add x.readme.txt to preload"));
    EXPECT_FALSE(log.contains("add empty to preload"));
    EXPECT_TRUE(log.contains("lua_loadChunksFromZIP() - loaded chunks count: 4"));
    EXPECT_EQ(lua_gettop(L), 0);

    // require finds them without the file system.
    std::remove((dir.path() + "/chunks.zip").c_str());
    cocos2d::FileUtils::getInstance()->setSearchPaths({});
    EXPECT_EQ(run("assert(require('a.b') == 'ab') assert(require('c') == 'c')"
                  " assert(require('d.e') == 'encrypted entry') assert(require('f.g') == 'backslash')"),
              "");
}

TEST_F(ChunkArchiveTest, AnArchiveStoredEncryptedLoadsTheSameEntries)
{
    dir.write("sealed.zip", encrypt(makeZip(entries)));
    dir.write("packed.zip", encrypt(makeZip(entries), kKey, kSign, true));
    for (const char* name : {"sealed.zip", "packed.zip"}) {
        // Both archives give the same names, so leftovers of the first would hide a failure of the
        // second. Lua allows clearing existing fields during a pairs traversal.
        run("for k in pairs(package.preload) do package.preload[k] = nil end");
        cocos2d::seams::LogCapture log;
        EXPECT_EQ(load(name), "true") << name;
        EXPECT_TRUE(log.contains(std::string("load zip file: ") + dir.path() + "/" + name + "*")) << name;
        EXPECT_EQ(preloaded(names), (std::vector<std::string>{"a.b", "c", "d.e", "f.g"})) << name;
    }
}

// An archive bomb: an entry over 64 MiB, an entry that would take the archive past 256 MiB, and entries that inflate past
// their stated size are left out; the rest still load.
TEST_F(ChunkArchiveTest, OversizedEntriesAreSkippedBeforeTheyInflate)
{
    // "return 1" is 8 bytes, so the padding brings the entry to exactly 67108864 bytes, the
    // largest size that still loads; one more space makes it too big. The spaces are valid Lua, so
    // only the size can keep it out.
    const std::string limit = "return 1" + std::string((64 << 20) - 8, ' ');
    const std::string over = limit + " ";
    const std::string forged = "return 'forged'" + std::string(1 << 20, ' ');
    const Entries bomb = {
        {"small.lua", "return 'small'"}, {"over.lua", over},     {"forged.lua", forged},   {"q1.lua", limit},
        {"q2.lua", limit},               {"q3.lua", limit},      {"q4.lua", limit},        {"last.lua", "return 2"},
    };
    dir.write("bomb.zip", withStatedSize(makeZip(bomb), "forged.lua", 100));
    cocos2d::seams::LogCapture log;
    EXPECT_EQ(load("bomb.zip"), "true");
    // small (14 bytes) and q1 to q3 come to 192 MiB and a little, so q4 would pass 256 MiB by
    // those few bytes. That q3 still loads shows that the skipped "over" is not charged to the
    // total, and "last" shows that a refusal does not end the loop.
    EXPECT_EQ(preloaded({"small", "over", "forged", "q1", "q2", "q3", "q4", "last"}),
              (std::vector<std::string>{"small", "q1", "q2", "q3", "last"}));
    EXPECT_TRUE(log.contains("[luaLoadChunksFromZIP] skip over.lua: it inflates to 67108865 bytes, more than 67108864"));
    EXPECT_FALSE(log.contains("add over to preload"));
    EXPECT_FALSE(log.contains("add forged to preload"));
    EXPECT_TRUE(log.contains("[luaLoadChunksFromZIP] skip q4.lua: the archive inflates to more than 268435456 bytes"));
    EXPECT_TRUE(log.contains("lua_loadChunksFromZIP() - loaded chunks count: 5"));
}

TEST_F(ChunkArchiveTest, WhatIsNoArchiveLoadsNothing)
{
    dir.write("noise.zip", "PK\x03\x04 but nothing more that makes an archive");
    dir.write("empty.zip", "");
    dir.write("otherkey.zip", encrypt(makeZip(entries), "another key 1234"));
    // In turn: no file, a signature with no archive behind it, no bytes at all, and a good archive
    // encrypted under a different key.
    for (const char* name : {"missing.zip", "noise.zip", "empty.zip", "otherkey.zip"}) {
        cocos2d::seams::LogCapture log;
        EXPECT_EQ(load(name), "false") << name;
        EXPECT_TRUE(log.contains("lua_loadChunksFromZIP() - not found or invalid zip file: ")) << name;
    }
    EXPECT_TRUE(preloaded(names).empty());

    cocos2d::seams::LogCapture log;
    // Without an argument the call returns no value at all, unlike the false given for a bad
    // archive.
    EXPECT_EQ(run("assert(select('#', cc.LuaLoadChunksFromZIP()) == 0)"), "");
    EXPECT_TRUE(log.contains("luaLoadChunksFromZIP() - invalid arguments"));
}

}  // namespace
