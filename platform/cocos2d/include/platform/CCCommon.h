#pragma once
#include "platform/CCPlatformMacros.h"

NS_CC_BEGIN

// Shows a message box through the Win32 layer (logged and recorded; never blocks).
void MessageBox(const char* msg, const char* title);

enum class LanguageType {
    ENGLISH = 0,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH,
    TURKISH,
    UKRAINIAN,
    ROMANIAN,
    BULGARIAN
};

NS_CC_END
