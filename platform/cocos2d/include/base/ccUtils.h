#pragma once
// Small helpers of the engine's utils namespace.

#include "platform/CCPlatformMacros.h"

NS_CC_BEGIN
namespace utils {

// The value truncated toward zero into *out, when that fits an int; false (and *out untouched)
// for a value past the int range or not a number, where a plain cast is undefined.
inline bool toIntChecked(double value, int* out)
{
    if (!(value > -2147483649.0 && value < 2147483648.0)) return false;
    *out = static_cast<int>(value);
    return true;
}

}  // namespace utils
NS_CC_END
