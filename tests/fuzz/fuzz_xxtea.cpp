// XXTEA decryption (with the "zipzip48" container it unpacks) of any bytes under any key, and the
// round trip: what xxtea_encrypt makes, xxtea_decrypt gives back.
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "xxtea.h"
#include "zip_container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // First byte: the key length (0 to 20, so short, full and over-long keys all occur).
    const size_t keyLength = std::min<size_t>(data[0] % 21, size - 1);
    const unsigned char* key = data + 1;
    const unsigned char* text = key + keyLength;
    const auto textLength = static_cast<uint32_t>(size - 1 - keyLength);

    uint32_t length = 7;
    unsigned char* plain = xxtea_decrypt(text, textLength, key, static_cast<uint32_t>(keyLength), &length);
    fuzz::require(plain != nullptr || length == 0, "a failed decryption leaves the length 0");
    if (plain) fuzz::require(plain[length] == 0, "the content is followed by a zero byte");
    std::free(plain);

    if (textLength == 0) return 0;  // nothing enciphered: only the length word, which never decrypts
    uint32_t cipherLength = 0;
    unsigned char* cipher = xxtea_encrypt(text, textLength, key, static_cast<uint32_t>(keyLength), &cipherLength);
    fuzz::require(cipher != nullptr, "encryption succeeds");
    uint32_t backLength = 0;
    unsigned char* back = xxtea_decrypt(cipher, cipherLength, key, static_cast<uint32_t>(keyLength), &backLength);
    // A sound container comes back inflated; anything else comes back as it was.
    uint32_t unpackedLength = 0;
    unsigned char* unpacked = zip_container_unpack(text, textLength, &unpackedLength);
    const unsigned char* expected = unpacked ? unpacked : text;
    const uint32_t expectedLength = unpacked ? unpackedLength : textLength;
    fuzz::require(back != nullptr && backLength == expectedLength &&
                      (expectedLength == 0 || std::memcmp(back, expected, expectedLength) == 0),
                  "decrypt(encrypt(bytes)) gives the bytes back");
    std::free(unpacked);
    std::free(back);
    std::free(cipher);
    return 0;
}
