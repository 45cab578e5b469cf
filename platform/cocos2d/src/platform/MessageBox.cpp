#include <windows.h>

#include "platform/CCCommon.h"

namespace cocos2d {

// As on Windows, the narrow texts are in the ANSI code page (the program's own messages are
// stored in GBK): the box reads them as such rather than as UTF-8.
void MessageBox(const char* msg, const char* title)
{
    ::MessageBoxA(nullptr, msg ? msg : "", title ? title : "", MB_OK);
}

}  // namespace cocos2d
