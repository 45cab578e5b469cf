/*
 * Converts between UTF-16 and code-page text in two passes, first measuring and then filling a
 * buffer of that size; a failed measurement gives an empty string.
 */
#include "TextConversion.h"

#include <windows.h>

namespace {

// Needed for both kinds of length: -1 makes the API count and write the terminating NUL, and an
// explicit length may span embedded ones.
std::string cutAtNul(std::string text)
{
    const std::string::size_type nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    return text;
}

}  // namespace

std::string wideToMultiByte(const WCHAR* text, int length, unsigned codePage)
{
    if (text == nullptr) return std::string();
    // For "abc" with length -1 the size is 4, and the cut brings the result back to 3.
    const int size = WideCharToMultiByte(codePage, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return std::string();
    std::string narrow(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, text, length, &narrow[0], size, nullptr, nullptr);
    return cutAtNul(std::move(narrow));
}

std::string wideToUtf8(const WideString& text)
{
    return wideToMultiByte(text.c_str(), -1, CP_UTF8);
}

std::string wideToAnsi(const WideString& text)
{
    return wideToMultiByte(text.c_str(), -1, CP_ACP);
}

WideString ansiToWide(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 0) return WideString();
    WideString wide(static_cast<size_t>(size), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], size);
    // The measured size includes the terminator here too, so it has to be cut off the string.
    const WideString::size_type nul = wide.find(u'\0');
    if (nul != WideString::npos) wide.resize(nul);
    return wide;
}
