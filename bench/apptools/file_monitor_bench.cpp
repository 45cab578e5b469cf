// A loading thread reading a 4 KB file through the engine's file utility (with the file data
// hook, as in the program) while another thread ticks frames: monitoring off (the reference)
// against on, where the contents hook notes every read and each frame hands the watched ones to
// a Lua handler.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "CCLuaEngine.h"
#include "FileDataHook.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "lua_HelperFunc_luabinding.h"
#include "platform/CCFileUtils.h"

namespace {

// A 4 KB ".png" under /tmp, removed at exit.
struct BenchFile {
    BenchFile()
    {
        char name[] = "/tmp/sw-monitor-bench-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return;
        const std::string bytes(4096, 'x');
        const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        close(fd);
        path = std::string(name) + ".png";
        if (!written || std::rename(name, path.c_str()) != 0) path.clear();
    }
    ~BenchFile()
    {
        if (!path.empty()) std::remove(path.c_str());
    }
    std::string path;
};

std::string benchFile()
{
    static const BenchFile file;
    return file.path;
}

lua_State* benchState()
{
    static lua_State* L = [] {
        lua_State* state = cocos2d::LuaEngine::getInstance()->getLuaStack()->getLuaState();
        luaopen_HelperFunc_luabinding(state);
        lua_settop(state, 0);
        cocos2d::FileUtils::getInstance()->registFileUtilsGetDataFunc(fileUtilsGetDataHook);
        return state;
    }();
    return L;
}

void readWhileFramesTick(benchmark::State& state, bool monitoring)
{
    lua_State* L = benchState();
    const std::string path = benchFile();
    if (monitoring) {
        luaL_dostring(L, "delivered = 0 cc.HelperFunc:addMonitorFile('.png')\n"
                         "cc.HelperFunc:enableFileMonitor(true, function() delivered = delivered + 1 end)");
    }
    // The engine's main thread: a frame every millisecond; only it touches Lua meanwhile.
    std::atomic<bool> stop{false};
    std::thread mainThread([&stop] {
        while (!stop) {
            cocos2d::Director::getInstance()->getScheduler()->update(0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    for (auto _ : state) {
        cocos2d::Data data = files->getDataFromFile(path);
        benchmark::DoNotOptimize(data.getBytes());
    }
    stop = true;
    mainThread.join();
    cocos2d::Director::getInstance()->getScheduler()->update(0.001f);
    if (monitoring) luaL_dostring(L, "cc.HelperFunc:enableFileMonitor(false)");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BM_ReadMonitoringOff(benchmark::State& state) { readWhileFramesTick(state, false); }
void BM_ReadMonitoringOn(benchmark::State& state) { readWhileFramesTick(state, true); }

BENCHMARK(BM_ReadMonitoringOff)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ReadMonitoringOn)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
