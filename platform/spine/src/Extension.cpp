/*
 * Routes allocation through two replaceable function pointers that default to malloc and free, and
 * builds zeroed blocks and text copies on top. Replace both as a pair before anything is
 * allocated, since a block must be released by the counterpart of the function that made it.
 */
#include <cstdlib>
#include <cstring>

#include "spine/extension.h"

namespace {

void* (*mallocFunc)(size_t) = std::malloc;
void (*freeFunc)(void*) = std::free;

}  // namespace

void* _malloc(size_t size, const char* /*file*/, int /*line*/)
{
    // A zero-byte request still gets a buffer of its own, as callers free what they get.
    return mallocFunc(size == 0 ? 1 : size);
}

void* _calloc(size_t num, size_t size, const char* file, int line)
{
    const size_t bytes = num * size;
    void* ptr = _malloc(bytes, file, line);
    if (ptr) std::memset(ptr, 0, bytes == 0 ? 1 : bytes);
    return ptr;
}

void _free(void* ptr)
{
    freeFunc(ptr);
}

void _setMalloc(void* (*malloc)(size_t size))
{
    mallocFunc = malloc ? malloc : std::malloc;
}

void _setFree(void (*free)(void* ptr))
{
    freeFunc = free ? free : std::free;
}

char* _spStrdup(const char* text)
{
    const size_t length = std::strlen(text);
    char* copy = MALLOC(char, length + 1);
    std::memcpy(copy, text, length + 1);
    return copy;
}

void _spReplaceText(const char** slot, const char* text)
{
    // The old text is freed before the copy is made, so `text` must not point into it.
    FREE(*slot);
    *slot = text ? _spStrdup(text) : nullptr;
}
