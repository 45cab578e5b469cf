// cc.LuaLoadChunksFromZIP on any archive file, plain or stored encrypted: it loads what it can
// into package.preload, refuses the rest, and leaves the Lua stack as it was.
#include <string>

#include "CCLuaEngine.h"
#include "fuzz_support.h"

namespace {

lua_State* state()
{
    static lua_State* L = [] {
        cocos2d::LuaStack* stack = cocos2d::LuaEngine::getInstance()->getLuaStack();
        stack->setXXTEAKeyAndSign("0123456789abcdef", 16, "TESTSIGN", 8, ".lua");
        return stack->getLuaState();
    }();
    return L;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lua_State* L = state();
    const std::string path = fuzz::writeScratch("chunks.zip", data, size);
    lua_settop(L, 0);
    lua_pushstring(L, path.c_str());
    const int results = cocos2d::LuaEngine::getInstance()->getLuaStack()->luaLoadChunksFromZIP(L);
    fuzz::require(results == 1 && lua_gettop(L) == 1 && lua_isboolean(L, 1), "one boolean result");
    lua_settop(L, 0);
    // Nothing of one input stays for the next.
    luaL_dostring(L, "for k in pairs(package.preload) do package.preload[k] = nil end collectgarbage()");
    lua_settop(L, 0);
    return 0;
}
