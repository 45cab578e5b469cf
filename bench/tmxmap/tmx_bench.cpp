// Reading every tile of a 64 x 64 layer from Lua: through cc.ZBMapLoader:getGIDAt (a binding call
// with a string and a point table per tile) against indexing a plain Lua table of the same
// values. Parsing a 256 x 256 map stored base64 + zlib: TMXMapInfo::create against tinyxml2's
// LoadFile of the same file (what the decoding and copying add to the XML parse).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include "2d/CCTMXXMLParser.h"
#include "CCLuaEngine.h"
#include "base/CCAutoreleasePool.h"
#include "lua_module_register.h"
#include "tmx_fixtures.h"

namespace {

// Builds a map of one tileset and one "ground" layer, whose tile ids are predictable enough for
// readTiles to check their sum.
tmxtest::Map squareMap(int side)
{
    tmxtest::Map map;
    map.width = side;
    map.height = side;
    map.tilesets = {tmxtest::groundTileset("firstgid=\"1\"")};
    std::vector<uint32_t> tiles(static_cast<size_t>(side * side));
    // Ids run 1 to 16 and start again: tile 0 gets 1, tile 15 gets 16, tile 16 gets 1. None is 0,
    // which marks an empty cell in TMX.
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i] = static_cast<uint32_t>(1 + i % 16);
    map.layers = {{"ground", side, side, tiles, {}}};
    return map;
}

const tmxtest::Encoding& base64Zlib()
{
    // Chosen by position, so reordering the fixture's table changes which encoding is measured.
    return tmxtest::kEncodings[3];
}

// Prepares the shared Lua state and leaves both test functions in it as globals. A second call
// runs the chunk again and replaces the globals of the first.
lua_State* benchLua(const std::string& mapPath)
{
    cocos2d::LuaEngine* engine = cocos2d::LuaEngine::getInstance();
    cocos2d::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    lua_State* L = engine->getLuaStack()->getLuaState();
    lua_module_register(L);
    quick_module_register(L);
    // The chunk below reads mapPath as it runs, so the global has to be set first.
    lua_pushstring(L, mapPath.c_str());
    lua_setglobal(L, "mapPath");
    // Lua tables count from 1, so cell (0, 0) is stored at 1 and cell (63, 63) at 63 * 64 + 63 + 1
    // = 4096. Each function reuses one point table, which keeps table allocation out of the
    // per-tile cost.
    luaL_dostring(L, R"(
        loader = cc.ZBMapLoader:create(mapPath)
        plain = {}
        local point = {}
        for y = 0, 63 do for x = 0, 63 do
            point.x, point.y = x, y
            plain[y * 64 + x + 1] = loader:getGIDAt("ground", point)
        end end
        function throughLoader()
            local sum, point = 0, {}
            for y = 0, 63 do for x = 0, 63 do
                point.x, point.y = x, y
                sum = sum + loader:getGIDAt("ground", point)
            end end
            return sum
        end
        function throughTable()
            local sum = 0
            for y = 0, 63 do for x = 0, 63 do sum = sum + plain[y * 64 + x + 1] end end
            return sum
        end
    )");
    return L;
}

// The map file, the bindings and the plain table are all made before the loop; only the call of
// the named global function and the check of its sum are timed.
void readTiles(benchmark::State& state, const char* function)
{
    tmxtest::OwnMapFiles files(base64Zlib(), squareMap(64));
    lua_State* L = benchLua(files.path);
    for (auto _ : state) {
        lua_getglobal(L, function);
        // 4096 tiles hold 256 runs of 1 to 16, each adding up to 136, so the expected sum is
        // 34816.
        if (lua_pcall(L, 0, 1, 0) != 0 || lua_tonumber(L, -1) != 64 * 64 / 16 * (16 * 17 / 2)) {
            state.SkipWithError("wrong sum");
        }
        // lua_pcall leaves one value, the sum or the error message, so one pop keeps the stack
        // level across iterations.
        lua_pop(L, 1);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 64 * 64);
}

void BM_GIDAtFromLua(benchmark::State& state) { readTiles(state, "throughLoader"); }
void BM_PlainLuaTable(benchmark::State& state) { readTiles(state, "throughTable"); }

void BM_ParseMap256(benchmark::State& state)
{
    tmxtest::OwnMapFiles files(base64Zlib(), squareMap(256));
    for (auto _ : state) {
        cocos2d::TMXMapInfo* info = cocos2d::TMXMapInfo::create(files.path);
        if (!info) state.SkipWithError("parse failed");
        // The map info is autoreleased. Clearing the pool here frees it in each iteration, so the
        // parsed maps do not pile up and their release is part of the time.
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

void BM_Tinyxml2LoadFile256(benchmark::State& state)
{
    tmxtest::OwnMapFiles files(base64Zlib(), squareMap(256));
    for (auto _ : state) {
        // Made inside the loop, so building and destroying the document is timed as it is for the
        // map info.
        tinyxml2::XMLDocument document;
        if (document.LoadFile(files.path.c_str()) != tinyxml2::XML_SUCCESS) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(document.RootElement());
    }
}

BENCHMARK(BM_GIDAtFromLua)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLuaTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseMap256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tinyxml2LoadFile256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
