#pragma once
#include "platform/CCPlatformMacros.h"

NS_CC_BEGIN

// printf-style; one line to standard output with a newline appended, flushed at once.
// Safe from any thread: lines never interleave.
void log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

NS_CC_END
