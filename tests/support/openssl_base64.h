#pragma once

#include <string>

namespace swtest {

// Standard Base64 of the bytes by OpenSSL (EVP_EncodeBlock), as an oracle and for test files.
std::string opensslBase64(const std::string& bytes);

} // namespace swtest
