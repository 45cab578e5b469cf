// The file monitor through the engine's real file reads: which paths reach the Lua handler, in
// which order, and what switching monitoring on, off and over does, also while loading threads
// read files as frames tick (worth running in a ThreadSanitizer build).
#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "FileDataHook.h"
#include "RBFileMonitor.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "lua_test_support.h"
#include "temp_dir.h"

using namespace luatest;

namespace {

class FileMonitorTest : public LuaEngineTest {
protected:
    void SetUp() override
    {
        LuaEngineTest::SetUp();
        files = cocos2d::FileUtils::getInstance();
        files->setPopupNotify(false);
        files->registFileUtilsGetDataFunc(fileUtilsGetDataHook);
        // Every handler appends what it gets, with its number, to `seen`; `stale` counts calls
        // of a handler after another was set.
        ASSERT_EQ(run("seen, stale, current = {}, 0, 0\n"
                      "function handler(id, onPath)\n"
                      "  return function(path)\n"
                      "    if id ~= current then stale = stale + 1 end\n"
                      "    seen[#seen + 1] = id .. ' ' .. path\n"
                      "    if onPath then onPath(path) end\n"
                      "  end\n"
                      "end\n"
                      "function switchOn(id, onPath)\n"
                      "  current = id\n"
                      "  cc.HelperFunc:enableFileMonitor(true, handler(id, onPath))\n"
                      "end\n"),
                  "");
    }

    void TearDown() override
    {
        run("cc.HelperFunc:enableFileMonitor(false) cc.HelperFunc:clearAllMonitorFiles()");
        frame();  // nothing pending is left for a later handler
        LuaEngineTest::TearDown();
    }

    void frame() { cocos2d::Director::getInstance()->getScheduler()->update(1.0f / 60.0f); }

    void read(const std::string& name) { files->getDataFromFile(dir.path() + "/" + name); }

    std::vector<std::string> seen()
    {
        std::vector<std::string> paths;
        lua_getglobal(L, "seen");
        for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
            lua_rawgeti(L, -1, i);
            paths.push_back(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        return paths;
    }

    // "<handler> <full path>" of a file in the test folder.
    std::string got(int handler, const std::string& name) { return std::to_string(handler) + " " + dir.path() + "/" + name; }

    cocos2d::FileUtils* files = nullptr;
    swtest::TempDir dir;
};

TEST_F(FileMonitorTest, WatchedExtensionsAreTheLastFourCharactersLowerCased)
{
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::vector<std::string> reads;
        std::vector<std::string> delivered;
    };
    const Case cases[] = {
        {"dot png", {".png"}, {"a.png", "b.PNG", "c.jpg"}, {"a.png", "b.PNG"}},
        {"keys that are not four lower-case characters", {".PNG", "png", ".json", ".plist"},
         {"a.PNG", "b.png", "c.json", "d.plist"}, {}},
        {"json without its dot", {"json"}, {"a.json", "b.JSON", "c.geojson", "d.jsn"}, {"a.json", "b.JSON", "c.geojson"}},
        {"a repeat of the previous path", {".png"}, {"a.png", "a.png", "a.png", "b.png", "a.png"}, {"a.png", "b.png", "a.png"}},
        {"a repeat behind an unwatched path", {".png"}, {"a.png", "x.txt", "a.png"}, {"a.png", "a.png"}},
        {"two keys", {".png", ".jpg"}, {"a.jpg", "b.png", "c.gif"}, {"a.jpg", "b.png"}},
        {"nothing watched", {}, {"a.png"}, {}},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.reads) dir.write(name, "content of " + name);
        ASSERT_EQ(run("seen = {} cc.HelperFunc:clearAllMonitorFiles() switchOn(1)"), "");
        for (const std::string& key : c.keys) {
            lua_getglobal(L, "cc");
            lua_getfield(L, -1, "HelperFunc");
            lua_getfield(L, -1, "addMonitorFile");
            lua_insert(L, -2);
            lua_pushstring(L, key.c_str());
            ASSERT_EQ(lua_pcall(L, 2, 0, 0), 0);
            lua_settop(L, 0);
        }
        for (const std::string& name : c.reads) read(name);
        frame();
        std::vector<std::string> expected;
        for (const std::string& name : c.delivered) expected.push_back(got(1, name));
        EXPECT_EQ(seen(), expected) << c.name;
    }
    // Paths too short to have an extension are passed over.
    ASSERT_EQ(run("seen = {} cc.HelperFunc:addMonitorFile('.png')"), "");
    fileMonitorGetContentsHook("png");
    fileMonitorGetContentsHook(".png");
    frame();
    EXPECT_EQ(seen(), std::vector<std::string>{"1 .png"});
}

TEST_F(FileMonitorTest, ReadsWhileOffAreNotNotedAndPendingPathsReachTheNextHandler)
{
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) dir.write(name, name);
    ASSERT_EQ(run("cc.HelperFunc:addMonitorFile('.png') switchOn(1)"), "");
    read("a.png");
    frame();
    read("b.png");
    ASSERT_EQ(run("cc.HelperFunc:enableFileMonitor(false)"), "");
    read("c.png");  // off: not noted
    frame();
    ASSERT_EQ(run("switchOn(2)"), "");
    read("d.png");
    frame();
    EXPECT_EQ(seen(), (std::vector<std::string>{got(1, "a.png"), got(2, "b.png"), got(2, "d.png")}));

    // Switched on again over a running monitor: one schedule, the new handler only.
    ASSERT_EQ(run("switchOn(3) switchOn(4)"), "");
    read("e.png");
    frame();
    frame();
    EXPECT_EQ(seen().back(), got(4, "e.png"));
    EXPECT_EQ(seen().size(), 4u);
    EXPECT_EQ(globalNumber("stale"), 0);
}

TEST_F(FileMonitorTest, AHandlerSwitchedOffOrReplacedDuringAFrameIsNotCalledAgain)
{
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) dir.write(name, name);
    ASSERT_EQ(run("cc.HelperFunc:addMonitorFile('.png')\n"
                  "switchOn(1, function() current = 0 cc.HelperFunc:enableFileMonitor(false) end)"),
              "");
    read("a.png");
    read("b.png");
    read("c.png");
    frame();
    EXPECT_EQ(seen(), std::vector<std::string>{got(1, "a.png")});
    ASSERT_EQ(run("switchOn(2, function(path) if path:find('b.png', 1, true) then switchOn(3) end end)"), "");
    read("d.png");
    frame();
    // b.png and c.png waited for the next handler, in their order; d.png came after them.
    EXPECT_EQ(seen(), (std::vector<std::string>{got(1, "a.png"), got(2, "b.png"), got(3, "c.png"), got(3, "d.png")}));
    EXPECT_EQ(globalNumber("stale"), 0);
}

// Loading threads read real files while the main thread ticks frames and switches monitoring on,
// off and over. A read that ran wholly while monitoring was on reaches a handler exactly once;
// one that ran wholly while it was off never does; each thread's paths arrive in its read order.
TEST_F(FileMonitorTest, LoadingThreadsReadWhileFramesTickAndMonitoringSwitches)
{
    constexpr int kThreads = 4;
    constexpr int kReadsPerThread = 300;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kReadsPerThread; ++i)
            dir.write("t" + std::to_string(t) + "/" + std::to_string(i) + (i % 3 == 2 ? ".txt" : ".png"), "x");
    ASSERT_EQ(run("cc.HelperFunc:addMonitorFile('.png')"), "");

    // One sequence orders the reads and the switches: a read takes a number before and after,
    // a switch before and after it changes the handler.
    std::atomic<int> sequence{0};
    struct Read {
        int before, after;
        std::string path;
    };
    struct Switch {
        int before, after;
        bool on;
    };
    std::vector<std::vector<Read>> reads(kThreads);
    std::vector<Switch> switches;
    auto switchTo = [&](bool on, int handler) {
        const int before = sequence++;
        ASSERT_EQ(run(on ? "switchOn(" + std::to_string(handler) + ")" : "current = 0 cc.HelperFunc:enableFileMonitor(false)"), "");
        switches.push_back({before, sequence++, on});
    };

    switchTo(true, 1);
    std::atomic<int> running{kThreads};
    std::vector<std::thread> loaders;
    for (int t = 0; t < kThreads; ++t) {
        loaders.emplace_back([&, t] {
            for (int i = 0; i < kReadsPerThread; ++i) {
                const std::string path = dir.path() + "/t" + std::to_string(t) + "/" + std::to_string(i) +
                                         (i % 3 == 2 ? ".txt" : ".png");
                const int before = sequence++;
                files->getDataFromFile(path);
                reads[t].push_back({before, sequence++, path});
            }
            --running;
        });
    }
    int handler = 1;
    bool on = true;
    for (int tick = 0; running > 0; ++tick) {
        frame();
        if (tick % 5 == 4) {
            on = !on || tick % 3 == 0;  // off, on, and now and then over a running monitor
            switchTo(on, on ? ++handler : 0);
        }
        std::this_thread::yield();
    }
    for (std::thread& loader : loaders) loader.join();
    if (!on) switchTo(true, ++handler);
    frame();

    std::map<std::string, int> order;  // delivered path -> its place
    for (const std::string& entry : seen()) {
        const std::string path = entry.substr(entry.find(' ') + 1);
        EXPECT_TRUE(order.emplace(path, static_cast<int>(order.size())).second) << "twice: " << path;
    }
    auto stateAt = [&](const Read& read) {  // 1 on, 0 off, -1 a switch overlapped the read
        int state = 0;
        for (const Switch& s : switches) {
            if (s.before < read.after && s.after > read.before) return -1;
            if (s.after < read.before) state = s.on ? 1 : 0;
        }
        return state;
    };
    int noted = 0;
    for (const std::vector<Read>& threadReads : reads) {
        int last = -1;
        for (const Read& read : threadReads) {
            const bool watched = read.path.size() > 4 && read.path.compare(read.path.size() - 4, 4, ".png") == 0;
            auto found = order.find(read.path);
            const bool delivered = found != order.end();
            const int state = stateAt(read);
            if (!watched || state == 0) {
                EXPECT_FALSE(delivered) << read.path;
            } else if (state == 1) {
                EXPECT_TRUE(delivered) << read.path;
            }
            if (delivered) {
                EXPECT_GT(found->second, last) << "out of order: " << read.path;
                last = found->second;
                ++noted;
            }
        }
    }
    EXPECT_GT(noted, 0);
    EXPECT_GT(switches.size(), 2u);
    EXPECT_EQ(globalNumber("stale"), 0);
}

}  // namespace
