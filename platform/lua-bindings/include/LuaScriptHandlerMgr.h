#pragma once
// Lua handlers that engine objects own: a handler id per object and kind. When the object is
// destroyed, the Lua engine releases all of them.

#include <unordered_map>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "platform/CCPlatformMacros.h"

NS_CC_BEGIN

class ScriptHandlerMgr {
public:
    enum class HandlerType : int {
        NODE = 0,
        CALLFUNC,
        SCHEDULE,
        EVENT_CUSTOM,
    };

    static ScriptHandlerMgr* getInstance();
    static void destroyInstance();

    // An object has at most one handler of a kind: a new one replaces (and releases) the old.
    void addObjectHandler(void* object, int handler, HandlerType handlerType);
    void removeObjectHandler(void* object, HandlerType handlerType);
    void removeObjectAllHandlers(void* object);

private:
    ScriptHandlerMgr() = default;

    std::unordered_map<void*, std::vector<std::pair<HandlerType, int>>> _objectHandlers;
};

NS_CC_END

// The Lua class ScriptHandlerMgr (registerScriptHandler, unregisterScriptHandler,
// removeObjectAllHandlers) and the constants of cc.Handler.
int tolua_script_handler_mgr_open(lua_State* L);
