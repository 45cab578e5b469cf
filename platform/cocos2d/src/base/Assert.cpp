#include "base/ccMacros.h"
#include "base/CCScriptSupport.h"

namespace cocos2d {

void ccAssertFailed(const char* expression, const char* message)
{
    const char* text = message ? message : expression;
    // A script engine running a script function raises it there (and does not return here
    // when it unwinds); otherwise it is only logged and the caller goes on.
    if (ScriptEngineManager::sendAssertToScript(text)) return;
    log("Assert failed: %s", text ? text : "");
}

}  // namespace cocos2d
