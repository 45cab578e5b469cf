// Base64 from the scripts: base64_decode on any text, and the round trip for any bytes.
#include <string>

#include "Base64.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string decoded = base64_decode(text);
    fuzz::require(decoded.size() <= size / 4 * 3 + 2, "decoding never makes more than the text can hold");
    const std::string encoded = base64_encode(data, static_cast<unsigned int>(size));
    fuzz::require(base64_decode(encoded) == text, "decode(encode(bytes)) gives the bytes back");
    return 0;
}
