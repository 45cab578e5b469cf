/*
 * Passes the assert message to the script engine manager and returns its answer unchanged.
 */
#include "base/CCScriptSupport.h"
#include "base/ccMacros.h"

bool cc_assert_script_compatible(const char* msg)
{
    return cocos2d::ScriptEngineManager::sendAssertToScript(msg);
}
