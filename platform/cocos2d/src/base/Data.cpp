/*
 * Owns a heap buffer and its length. Copying duplicates the bytes, moving and fastSet() take over
 * the pointer, and takeBuffer() gives it away; the destructor frees what is still held. Since
 * clear() uses free(), an adopted buffer must come from malloc().
 */
#include "base/CCData.h"

#include <cstdlib>
#include <cstring>

namespace cocos2d {

const Data Data::Null;

Data::Data() : _bytes(nullptr), _size(0) {}

Data::Data(const Data& other) : _bytes(nullptr), _size(0) { copy(other._bytes, other._size); }

Data::Data(Data&& other) noexcept : _bytes(other._bytes), _size(other._size)
{
    other._bytes = nullptr;
    other._size = 0;
}

Data::~Data() { clear(); }

Data& Data::operator=(const Data& other)
{
    if (this != &other) copy(other._bytes, other._size);
    return *this;
}

Data& Data::operator=(Data&& other) noexcept
{
    if (this != &other) {
        clear();
        _bytes = other._bytes;
        _size = other._size;
        other._bytes = nullptr;
        other._size = 0;
    }
    return *this;
}

// The new block is filled before the old one is freed, so bytes may point into the current buffer.
// Null bytes, a size of zero or less, or a failed allocation leave the object empty.
void Data::copy(const unsigned char* bytes, ssize_t size)
{
    if (bytes == _bytes && size == _size) return;
    unsigned char* fresh = nullptr;
    if (bytes && size > 0) {
        fresh = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size)));
        if (!fresh) size = 0;
        else std::memcpy(fresh, bytes, static_cast<size_t>(size));
    } else {
        size = 0;
    }
    clear();
    _bytes = fresh;
    _size = size;
}

void Data::fastSet(unsigned char* bytes, ssize_t size)
{
    // For the same pointer only the length changes, since clear() would free the very buffer being
    // set.
    if (bytes == _bytes) {
        _size = bytes ? size : 0;
        return;
    }
    clear();
    _bytes = bytes;
    _size = bytes ? size : 0;
}

void Data::clear()
{
    std::free(_bytes);
    _bytes = nullptr;
    _size = 0;
}

// The caller becomes the owner and must free() the result; size may be null.
unsigned char* Data::takeBuffer(ssize_t* size)
{
    unsigned char* bytes = _bytes;
    if (size) *size = _size;
    _bytes = nullptr;
    _size = 0;
    return bytes;
}

}  // namespace cocos2d
