#include <windows.h>

#include <string>

#include "platform/CCCommon.h"

namespace cocos2d {

namespace {
std::u16string utf8ToWide(const char* text)
{
    if (!text || !*text) return std::u16string();
    int units = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (units <= 0) return std::u16string();
    std::u16string wide(static_cast<size_t>(units), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, &wide[0], units);
    wide.resize(static_cast<size_t>(units - 1));  // drop the terminator
    return wide;
}
}  // namespace

// Engine texts are UTF-8, so the box goes through the wide form (the narrow one reads GBK).
void MessageBox(const char* msg, const char* title)
{
    std::u16string wideMsg = utf8ToWide(msg);
    std::u16string wideTitle = utf8ToWide(title);
    ::MessageBoxW(nullptr, wideMsg.c_str(), wideTitle.c_str(), MB_OK);
}

}  // namespace cocos2d
