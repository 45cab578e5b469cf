#pragma once
#include "base/CCRef.h"

NS_CC_BEGIN

enum ccScriptType {
    kScriptTypeNone = 0,
    kScriptTypeLua,
    kScriptTypeJavascript
};

// What the engine core needs of a script engine. The Lua binding layer's LuaEngine implements
// it; the engine calls it to forget objects, release handlers and route assertions.
class ScriptEngineProtocol {
public:
    ScriptEngineProtocol() = default;
    virtual ~ScriptEngineProtocol() = default;

    virtual ccScriptType getScriptType() { return kScriptTypeNone; }
    // An engine object is being destroyed: drop whatever the script side holds for it.
    virtual void removeScriptObjectByObject(Ref* object) = 0;
    virtual void removeScriptHandler(int /*handler*/) {}
    virtual int reallocateScriptHandler(int /*handler*/) { return 0; }
    virtual int executeString(const char* codes) = 0;
    virtual int executeScriptFile(const char* filename) = 0;
    virtual int executeGlobalFunction(const char* functionName) = 0;
    // Returns true when the script engine took the assertion (raised it as a script error).
    virtual bool handleAssert(const char* /*msg*/) { return false; }
};

// Holds the one script engine of the process; it owns it (deletes it on replacement and in
// destroyInstance).
class ScriptEngineManager {
public:
    static ScriptEngineManager* getInstance();
    static ScriptEngineManager* getInstanceIfAlive();  // null before the first getInstance
    static void destroyInstance();

    ScriptEngineProtocol* getScriptEngine() { return _scriptEngine; }
    void setScriptEngine(ScriptEngineProtocol* scriptEngine);
    void removeScriptEngine();

    // Hands an assertion message to the script engine; false when there is none or it declined.
    static bool sendAssertToScript(const char* msg);

private:
    ScriptEngineManager() = default;
    ~ScriptEngineManager();
    ScriptEngineProtocol* _scriptEngine = nullptr;
};

NS_CC_END
