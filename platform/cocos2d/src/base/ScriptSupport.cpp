/*
 * Holds the process's one script engine and passes assert messages to it; the manager is created
 * on first use and owns the engine it is given.
 */
#include "base/CCScriptSupport.h"

namespace cocos2d {

namespace {
ScriptEngineManager* s_scriptEngineManager = nullptr;
}

ScriptEngineManager* ScriptEngineManager::getInstance()
{
    if (!s_scriptEngineManager) s_scriptEngineManager = new ScriptEngineManager();
    return s_scriptEngineManager;
}

ScriptEngineManager* ScriptEngineManager::getInstanceIfAlive() { return s_scriptEngineManager; }

void ScriptEngineManager::destroyInstance()
{
    delete s_scriptEngineManager;
    s_scriptEngineManager = nullptr;
}

ScriptEngineManager::~ScriptEngineManager() { removeScriptEngine(); }

void ScriptEngineManager::setScriptEngine(ScriptEngineProtocol* scriptEngine)
{
    // Setting the current engine again must do nothing, since the next line would delete the very
    // object being installed.
    if (_scriptEngine == scriptEngine) return;
    removeScriptEngine();
    _scriptEngine = scriptEngine;
}

void ScriptEngineManager::removeScriptEngine()
{
    // Cleared before the delete: objects the engine releases while it goes down must not call
    // back into it.
    ScriptEngineProtocol* engine = _scriptEngine;
    _scriptEngine = nullptr;
    delete engine;
}

bool ScriptEngineManager::sendAssertToScript(const char* msg)
{
    // Asks for the manager only if it exists, so an assert doesn't create one; false also stands
    // for having no engine to ask.
    ScriptEngineManager* manager = getInstanceIfAlive();
    if (!manager || !manager->_scriptEngine) return false;
    return manager->_scriptEngine->handleAssert(msg);
}

}  // namespace cocos2d
