#pragma once
// The URL-safe form of Base64 text: "/" "+" "=" written as "_a" "_b" "_c".
#include <string>

// The Base64 text of `bytes`, escaped.
std::string base64EncodeEscaped(const std::string& bytes);

// Escaped Base64 text back to plain Base64 text, in place. Builds defining
// SW_UNESCAPE_PORTABLE use the portable pass only (tests run it on machines with SSSE3 too).
void unescapeForUrl(std::string& text);
