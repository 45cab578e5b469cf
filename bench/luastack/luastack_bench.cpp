// Compiling a 100 KB script: luaL_loadbuffer of the plain source (the reference), and
// LuaStack::luaLoadBuffer of the same source signed and encrypted (and packed into a "zipzip48"
// container). The stack's extra work is the sign test, the decryption and the unpacking.
#include <string>

#include <benchmark/benchmark.h>

#include "CCLuaEngine.h"
#include "signed_content.h"

namespace {

const std::string kKey = "bench key 123456";
const std::string kSign = "BENCHSGN";

std::string makeSource()
{
    std::string source = "local M = {}\n";
    for (int i = 0; source.size() < 100 * 1024; ++i) {
        source += "function M.f" + std::to_string(i) + "(a, b)\n"
                  "  local t = {x = a, y = b, name = 'item " + std::to_string(i) + "'}\n"
                  "  if a > b then return t.x - t.y else return t.y * 2 end\n"
                  "end\n";
    }
    return source + "return M\n";
}

std::string seal(const std::string& source, bool pack)
{
    return stonewake::encryptSigned(source, kKey, kSign, pack).value();
}

cocos2d::LuaStack* benchStack()
{
    cocos2d::LuaStack* stack = cocos2d::LuaEngine::getInstance()->getLuaStack();
    stack->setXXTEAKeyAndSign(kKey.data(), static_cast<int>(kKey.size()), kSign.data(),
                              static_cast<int>(kSign.size()), ".lua");
    return stack;
}

void BM_PlainSourceWithLuaLoadBuffer(benchmark::State& state)
{
    const std::string source = makeSource();
    lua_State* L = benchStack()->getLuaState();
    for (auto _ : state) {
        if (luaL_loadbuffer(L, source.data(), source.size(), "bench") != 0) state.SkipWithError("load failed");
        lua_pop(L, 1);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.size()));
}

void loadSealed(benchmark::State& state, bool pack)
{
    const std::string source = makeSource();
    const std::string sealed = seal(source, pack);
    cocos2d::LuaStack* stack = benchStack();
    lua_State* L = stack->getLuaState();
    for (auto _ : state) {
        if (stack->luaLoadBuffer(L, sealed.data(), static_cast<int>(sealed.size()), "bench") != 0) {
            state.SkipWithError("load failed");
        }
        lua_pop(L, 1);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.size()));
}

void BM_EncryptedThroughLuaStack(benchmark::State& state) { loadSealed(state, false); }
void BM_EncryptedPackedThroughLuaStack(benchmark::State& state) { loadSealed(state, true); }

BENCHMARK(BM_PlainSourceWithLuaLoadBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncryptedThroughLuaStack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncryptedPackedThroughLuaStack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
