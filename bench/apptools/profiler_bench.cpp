// Profiling overhead on call-heavy Lua code (recursive Fibonacci and a method-call loop): the
// code unprofiled (the reference), under the native profiler (cc.HelperFunc:enableProfiler), and
// under a profiler written in Lua on debug.sethook that keys the calls by source, name and line
// and matches returns by key, in the same run. Overhead = profiled time - unprofiled time.
#include <string>

#include <benchmark/benchmark.h>

#include "CCLuaEngine.h"
#include "lua_HelperFunc_luabinding.h"

namespace {

const char kWorkload[] = R"lua(
local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end
local Point = {}
Point.__index = Point
function Point.new(x, y) return setmetatable({x = x, y = y}, Point) end
function Point:add(o) self.x = self.x + o.x self.y = self.y + o.y return self end
function work()
  fib(18)
  local p, q = Point.new(0, 0), Point.new(1, 1)
  for i = 1, 5000 do p:add(q) end
end
)lua";

const char kLuaProfiler[] = R"lua(
local getinfo, clock = debug.getinfo, os.clock
local records, frames = {}, {}
local function keyOf(info)
  return info.short_src .. " " .. (info.name or "NULL") .. " (" .. info.linedefined .. ")"
end
local function hook(event)
  local info = getinfo(2, "nS")
  if event == "call" then
    if info.short_src ~= "[C]" then
      local key = keyOf(info)
      local record = records[key]
      if not record then record = {count = 0, time = 0, max = 0} records[key] = record end
      record.count = record.count + 1
      frames[#frames + 1] = {record, key, clock() * 1000}
    end
  elseif event == "return" then
    local key = keyOf(info)
    for i = #frames, 1, -1 do
      if frames[i][2] == key then
        local now = clock() * 1000
        for j = #frames, i, -1 do
          local frame = frames[j]
          local elapsed = now - frame[3]
          frame[1].time = frame[1].time + elapsed
          if elapsed > frame[1].max then frame[1].max = elapsed end
          frames[j] = nil
        end
        break
      end
    end
  end
end
function luaProfilerOn() records, frames = {}, {} debug.sethook(hook, "cr") end
function luaProfilerOff() debug.sethook() end
)lua";

lua_State* benchState()
{
    static lua_State* L = [] {
        lua_State* state = cocos2d::LuaEngine::getInstance()->getLuaStack()->getLuaState();
        luaopen_HelperFunc_luabinding(state);
        lua_settop(state, 0);
        if (luaL_dostring(state, kWorkload) != 0 || luaL_dostring(state, kLuaProfiler) != 0) return static_cast<lua_State*>(nullptr);
        return state;
    }();
    return L;
}

void runChunk(lua_State* L, const char* code)
{
    if (luaL_dostring(L, code) != 0) lua_pop(L, 1);
}

void runWork(benchmark::State& state, const char* on, const char* off)
{
    lua_State* L = benchState();
    if (L == nullptr) {
        state.SkipWithError("the workload did not load");
        return;
    }
    if (on) runChunk(L, on);
    for (auto _ : state) {
        lua_getglobal(L, "work");
        if (lua_pcall(L, 0, 0, 0) != 0) {
            state.SkipWithError(lua_tostring(L, -1));
            lua_pop(L, 1);
            break;
        }
    }
    if (off) runChunk(L, off);
}

void BM_Unprofiled(benchmark::State& state) { runWork(state, nullptr, nullptr); }
void BM_NativeProfiler(benchmark::State& state)
{
    runWork(state, "cc.HelperFunc:enableProfiler(true)", "cc.HelperFunc:enableProfiler(false)");
}
void BM_LuaHookProfiler(benchmark::State& state) { runWork(state, "luaProfilerOn()", "luaProfilerOff()"); }

BENCHMARK(BM_Unprofiled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NativeProfiler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuaHookProfiler)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
