#include "CCLuaEngine.h"

#include <new>

#include "LuaScriptHandlerMgr.h"

NS_CC_BEGIN

namespace {
// A run through the stack, which is emptied afterwards; 0 without a stack.
int runAndClean(LuaStack* stack, int (LuaStack::*run)(const char*), const char* argument)
{
    if (stack == nullptr) return 0;
    const int ret = (stack->*run)(argument);
    stack->clean();
    return ret;
}
}  // namespace

std::atomic<LuaEngine*> LuaEngine::s_defaultEngine{nullptr};

LuaEngine* LuaEngine::getInstance()
{
    LuaEngine* engine = s_defaultEngine.load(std::memory_order_acquire);
    if (engine == nullptr) {
        engine = new (std::nothrow) LuaEngine();
        if (engine == nullptr || !engine->init()) {
            delete engine;
            return nullptr;
        }
        // Published only once the stack exists, for getExistingInstance on other threads.
        s_defaultEngine.store(engine, std::memory_order_release);
    }
    return engine;
}

LuaEngine* LuaEngine::getExistingInstance()
{
    return s_defaultEngine.load(std::memory_order_acquire);
}

bool LuaEngine::init()
{
    _stack = LuaStack::create();
    if (_stack == nullptr) return false;
    _stack->retain();
    return true;
}

LuaEngine::~LuaEngine()
{
    LuaEngine* self = this;
    s_defaultEngine.compare_exchange_strong(self, nullptr);
    // The stack is a Ref too: its destructor reports itself here, after _stack is cleared.
    LuaStack* stack = _stack;
    _stack = nullptr;
    CC_SAFE_RELEASE(stack);
}

void LuaEngine::addSearchPath(const char* path)
{
    if (_stack) _stack->addSearchPath(path);
}

void LuaEngine::addLuaLoader(lua_CFunction func)
{
    if (_stack) _stack->addLuaLoader(func);
}

int LuaEngine::reload(const char* moduleFileName)
{
    return _stack ? _stack->reload(moduleFileName) : 1;
}

void LuaEngine::removeScriptObjectByObject(Ref* object)
{
    if (object == nullptr || _stack == nullptr) return;
    _stack->removeScriptObjectByObject(object);
    ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(object);
}

void LuaEngine::removeScriptHandler(int handler)
{
    if (_stack) _stack->removeScriptHandler(handler);
}

int LuaEngine::reallocateScriptHandler(int handler)
{
    return _stack ? _stack->reallocateScriptHandler(handler) : -1;
}

int LuaEngine::executeString(const char* codes) { return runAndClean(_stack, &LuaStack::executeString, codes); }

int LuaEngine::executeScriptFile(const char* filename)
{
    return runAndClean(_stack, &LuaStack::executeScriptFile, filename);
}

int LuaEngine::executeGlobalFunction(const char* functionName)
{
    return runAndClean(_stack, &LuaStack::executeGlobalFunction, functionName);
}

bool LuaEngine::handleAssert(const char* msg)
{
    return _stack ? _stack->handleAssert(msg) : false;
}

int LuaEngine::handleEvent(ScriptHandlerMgr::HandlerType type, void* data)
{
    switch (type) {
    case ScriptHandlerMgr::HandlerType::ASSETSMANAGER_PROGRESS:
    case ScriptHandlerMgr::HandlerType::ASSETSMANAGER_SUCCESS:
    case ScriptHandlerMgr::HandlerType::ASSETSMANAGER_ERROR:
    case ScriptHandlerMgr::HandlerType::ASSETSMANAGER_PROGRESS_FLOAT:
        return handleAssetsManagerEvent(type, data);
    default:
        return 0;
    }
}

int LuaEngine::handleAssetsManagerEvent(ScriptHandlerMgr::HandlerType type, void* data)
{
    const auto* event = static_cast<const BasicScriptData*>(data);
    if (_stack == nullptr || event == nullptr || event->nativeObject == nullptr) return 0;
    const int handler = ScriptHandlerMgr::getInstance()->getObjectHandler(event->nativeObject, type);
    if (handler == 0) return 0;
    if (type == ScriptHandlerMgr::HandlerType::ASSETSMANAGER_SUCCESS) {
        _stack->executeFunctionByHandler(handler, 0);
        return 0;
    }
    const auto* value = static_cast<const LuaAssetsManagerEventData*>(event->value);
    _stack->pushInt(value ? value->value : 0);
    _stack->executeFunctionByHandler(handler, 1);
    return 0;
}

NS_CC_END
