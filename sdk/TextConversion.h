#pragma once
// Wide text of the Windows boundary to the narrow strings kept inside the program, and back.

#include <string>

#include "CommandLineParser.h"

// `length` in UTF-16 units, -1 for NUL-terminated text; the result ends at its first NUL byte.
std::string wideToMultiByte(const WCHAR* text, int length, unsigned codePage);

// UTF-8; stops at the first NUL.
std::string wideToUtf8(const WideString& text);

// The system's ANSI code page (CP_ACP); characters it lacks become its default character, so
// such text does not survive a trip to narrow and back. Both stop at the first NUL.
std::string wideToAnsi(const WideString& text);
WideString ansiToWide(const std::string& text);
