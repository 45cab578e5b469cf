#pragma once
// The engine's Lua script engine: one per process, holding the one Lua stack. The engine core
// reaches it through ScriptEngineManager to forget destroyed objects and to raise assertions.

#include <atomic>

#include <lua.hpp>

#include "base/CCScriptSupport.h"
#include "LuaScriptHandlerMgr.h"
#include "ccluastack/CCLuaStack.h"

NS_CC_BEGIN

// An event for the Lua engine: the native object its handlers are recorded under, and its value.
struct BasicScriptData {
    void* nativeObject = nullptr;
    void* value = nullptr;
};

// The value of an asset manager's notification.
struct LuaAssetsManagerEventData {
    int value = 0;
};

class LuaEngine : public ScriptEngineProtocol {
public:
    // Creates the engine (and its Lua stack) on first use. Main thread only.
    static LuaEngine* getInstance();
    static LuaEngine* defaultEngine() { return getInstance(); }
    // The engine when it exists, else null; never creates it, so loading threads may call it.
    static LuaEngine* getExistingInstance();

    ~LuaEngine() override;

    LuaStack* getLuaStack() { return _stack; }

    ccScriptType getScriptType() override { return kScriptTypeLua; }

    void addSearchPath(const char* path);
    void addLuaLoader(lua_CFunction func);
    int reload(const char* moduleFileName);

    // Forgets the object's Lua value and releases the handlers registered for it.
    void removeScriptObjectByObject(Ref* object) override;
    void removeScriptHandler(int handler) override;
    int reallocateScriptHandler(int handler) override;
    int executeString(const char* codes) override;
    // Runs the file through the stack, then empties the stack; returns the stack's result.
    int executeScriptFile(const char* filename) override;
    int executeGlobalFunction(const char* functionName) override;
    bool handleAssert(const char* msg) override;

    // Runs the Lua handler of the event's type recorded under its object; data is a
    // BasicScriptData. For the asset manager's types its value is a LuaAssetsManagerEventData,
    // passed as the function's one argument (none for ASSETSMANAGER_SUCCESS). 0 without a handler.
    int handleEvent(ScriptHandlerMgr::HandlerType type, void* data);

private:
    LuaEngine() = default;
    bool init();
    int handleAssetsManagerEvent(ScriptHandlerMgr::HandlerType type, void* data);

    static std::atomic<LuaEngine*> s_defaultEngine;
    LuaStack* _stack = nullptr;
};

NS_CC_END
