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

        // An asset manager's notifications, under its Lua delegate adapter.
        ASSETSMANAGER_PROGRESS = 31,
        ASSETSMANAGER_SUCCESS,
        ASSETSMANAGER_ERROR,
        ASSETSMANAGER_PROGRESS_FLOAT,

        // Types that addCustomHandler hands out, per object.
        EVENT_CUSTOM_BEGIN = 10000,
        EVENT_CUSTOM_ENDED = 11000,
    };

    static ScriptHandlerMgr* getInstance();
    static void destroyInstance();

    // An object has at most one handler of a kind: a new one replaces (and releases) the old.
    void addObjectHandler(void* object, int handler, HandlerType handlerType);
    void removeObjectHandler(void* object, HandlerType handlerType);
    void removeObjectAllHandlers(void* object);
    // The object's handler of that type; 0 when it has none.
    int getObjectHandler(void* object, HandlerType handlerType) const;

    // Records the handler under the object's next custom type (one past its highest custom type,
    // EVENT_CUSTOM_BEGIN first) and returns that type. When the object has used up the custom
    // range, nothing is recorded and EVENT_CUSTOM_ENDED + 1 comes back.
    HandlerType addCustomHandler(void* object, int handler);
    // Releases the object's custom handlers (the types of the custom range).
    void removeObjectCustomHandlers(void* object);

private:
    ScriptHandlerMgr() = default;

    std::unordered_map<void*, std::vector<std::pair<HandlerType, int>>> _objectHandlers;
};

NS_CC_END

// The Lua class ScriptHandlerMgr (registerScriptHandler, unregisterScriptHandler,
// removeObjectAllHandlers) and the constants of cc.Handler.
int tolua_script_handler_mgr_open(lua_State* L);
