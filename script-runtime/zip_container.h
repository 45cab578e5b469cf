#pragma once
// The "zipzip48" container: the 8 magic bytes, the inflated size (unsigned 32-bit little-endian)
// and a zlib stream of the content. Returned buffers come from the C heap; the caller frees them.

#include <stdint.h>

// The largest content a container may hold (256 MiB, far above any game file); a larger
// stored size counts as damage and allocates nothing.
#define ZIP_CONTAINER_MAX_SIZE (256u << 20)

#ifdef __cplusplus
extern "C" {
#endif

// True when the bytes are longer than the 12-byte header and begin with "zipzip48", i.e. they
// claim to be a container (whether or not the stream inside is sound).
int zip_container_is_marked(const unsigned char* data, uint32_t data_len);

// Inflated content of a container, followed by one zero byte not counted in *ret_length.
// Null (and *ret_length 0) when the bytes are no container, or a damaged one: a bad zlib stream,
// one that does not inflate to exactly the stored size, or a stored size over the maximum.
unsigned char* zip_container_unpack(const unsigned char* data, uint32_t data_len,
                                    uint32_t* ret_length);

// A container holding the content, compressed at zlib's default level. Null (and *ret_length 0)
// when memory runs out or the container would not fit a 32-bit length.
unsigned char* zip_container_pack(const unsigned char* data, uint32_t data_len,
                                  uint32_t* ret_length);

#ifdef __cplusplus
}
#endif
