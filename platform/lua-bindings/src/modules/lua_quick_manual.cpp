// register_all_quick_manual: cc.LuaLoadChunksFromZIP(path), the Lua stack's chunk archive loader.
#include "CCLuaEngine.h"
#include <tolua++.h>

#include "LuaEngineModules.h"

namespace {

int lua_cocos2dx_LuaLoadChunksFromZIP(lua_State* L)
{
    cocos2d::LuaEngine* engine = cocos2d::LuaEngine::getExistingInstance();
    if (engine == nullptr || engine->getLuaStack() == nullptr) {
        return luaL_error(L, "LuaLoadChunksFromZIP: there is no Lua engine");
    }
    return engine->getLuaStack()->luaLoadChunksFromZIP(L);
}

}  // namespace

int register_all_quick_manual(lua_State* L)
{
    tolua_open(L);
    tolua_module(L, "cc", 0);
    tolua_beginmodule(L, "cc");
    tolua_function(L, "LuaLoadChunksFromZIP", lua_cocos2dx_LuaLoadChunksFromZIP);
    tolua_endmodule(L);
    return 1;
}
