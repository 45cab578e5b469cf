#pragma once

#include <string>

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
extern const std::string base64_chars;

std::string base64_encode(const unsigned char* bytes, unsigned int length);
// Decodes up to the first '=' or character outside the alphabet; a lone trailing character gives nothing.
std::string base64_decode(const std::string& text);
bool is_base64(unsigned char c);
