// UTF-8 / UTF-16 / GBK conversions shared inside the layer.
#pragma once

#include <string>
#include <string_view>

namespace win32::detail {

// Ill-formed input becomes U+FFFD, as Windows does since Vista.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

// The ANSI code page (936) to UTF-8 and back; what one side lacks becomes '?'.
std::string ansiToUtf8(std::string_view ansi);
std::u16string ansiToUtf16(std::string_view ansi);
std::string utf16ToAnsi(std::u16string_view utf16, char replacement, bool* replaced);

}  // namespace win32::detail
