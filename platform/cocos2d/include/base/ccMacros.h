#pragma once
#include "base/CCConsole.h"
#include "base/ccConfig.h"

NS_CC_BEGIN
// The script-compatible assertion: while a script engine wants the message (a Lua function
// called from native code is running) it raises it as a script error; otherwise the message
// is logged as "Assert failed: %s" and the caller goes on.
void ccAssertFailed(const char* expression, const char* message);
NS_CC_END

// Hands an assertion text to the script engine: true when it took it (and raised it as a script error).
bool cc_assert_script_compatible(const char* msg);

#define CCASSERT(cond, msg)                                       \
    do {                                                          \
        if (!(cond)) {                                            \
            ::cocos2d::ccAssertFailed(#cond, (msg));              \
        }                                                         \
    } while (0)
#define CC_ASSERT(cond) CCASSERT(cond, #cond)

#define CCLOG(format, ...) ::cocos2d::log(format, ##__VA_ARGS__)
#define CCLOGERROR(format, ...) ::cocos2d::log(format, ##__VA_ARGS__)
#define CCLOGINFO(format, ...) do {} while (0)
#define CCLOGWARN(format, ...) ::cocos2d::log(format, ##__VA_ARGS__)
