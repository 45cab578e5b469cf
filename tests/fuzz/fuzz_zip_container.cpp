// The "zipzip48" container reader on any bytes: a whole content or nothing, never more than
// the stored size and never more than the container's maximum.
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "zip_container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint32_t length = 7;
    unsigned char* content = zip_container_unpack(data, static_cast<uint32_t>(size), &length);
    if (!content) {
        fuzz::require(length == 0, "no content leaves the length 0");
        return 0;
    }
    fuzz::require(size > 12 && std::memcmp(data, "zipzip48", 8) == 0, "only a marked container unpacks");
    const uint32_t stored = data[8] | data[9] << 8 | data[10] << 16 | static_cast<uint32_t>(data[11]) << 24;
    fuzz::require(length == stored && length <= ZIP_CONTAINER_MAX_SIZE, "the content has the stored size");
    fuzz::require(content[length] == 0, "the content is followed by a zero byte");
    // zlib itself agrees on the content.
    std::vector<unsigned char> oracle(length + 1);
    uLongf oracleLength = length;
    fuzz::require(uncompress(oracle.data(), &oracleLength, data + 12, size - 12) == Z_OK && oracleLength == length &&
                      std::memcmp(oracle.data(), content, length) == 0,
                  "zlib inflates the same content");
    std::free(content);
    return 0;
}
