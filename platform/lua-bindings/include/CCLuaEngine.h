#pragma once
// The engine's Lua script engine: one per process, holding the one Lua stack. The engine core
// reaches it through ScriptEngineManager to forget destroyed objects and to raise assertions.

#include <atomic>

#include <lua.hpp>

#include "base/CCScriptSupport.h"
#include "ccluastack/CCLuaStack.h"

NS_CC_BEGIN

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

private:
    LuaEngine() = default;
    bool init();

    static std::atomic<LuaEngine*> s_defaultEngine;
    LuaStack* _stack = nullptr;
};

NS_CC_END
