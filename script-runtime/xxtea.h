#pragma once
// XXTEA (Corrected Block TEA) over byte buffers, as the game's encrypted files use it.
// 32-bit little-endian words; the key is 16 bytes (shorter keys are zero-padded, longer ones are
// cut at 16). Every returned buffer comes from the C heap and belongs to the caller (free it).

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Ciphertext of data_len bytes: 4 * (ceil(data_len / 4) + 1) bytes (the last plaintext word holds
// data_len), followed by one zero byte not counted in *ret_length. Null (and *ret_length 0) when
// the result would not fit a 32-bit length or memory runs out.
unsigned char* xxtea_encrypt(const unsigned char* data, uint32_t data_len,
                             const unsigned char* key, uint32_t key_len, uint32_t* ret_length);

// Payload of data_len bytes of ciphertext. A payload that is a "zipzip48" container comes back
// inflated; any other payload is followed by one zero byte not counted in *ret_length. Null (and
// *ret_length 0) for an empty or damaged ciphertext, a wrong key, or a damaged container.
unsigned char* xxtea_decrypt(const unsigned char* data, uint32_t data_len,
                             const unsigned char* key, uint32_t key_len, uint32_t* ret_length);

#ifdef __cplusplus
}
#endif
