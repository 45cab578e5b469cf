#pragma once
// The runtime's extension points: the allocation hooks every allocation goes through, and the
// functions the engine adapter and the program provide (file reads, page textures).

#include <cstddef>

// Allocation hooks. file and line name the allocating call, for a debugging allocator.
void* _malloc(size_t size, const char* file, int line);
void* _calloc(size_t num, size_t size, const char* file, int line);
void _free(void* ptr);
// Replace the allocator behind the hooks (null restores the C library's).
void _setMalloc(void* (*malloc)(size_t size));
void _setFree(void (*free)(void* ptr));

#define MALLOC(TYPE, COUNT) ((TYPE*)_malloc(sizeof(TYPE) * (COUNT), __FILE__, __LINE__))
#define CALLOC(TYPE, COUNT) ((TYPE*)_calloc(COUNT, sizeof(TYPE), __FILE__, __LINE__))
#define FREE(VALUE) _free((void*)(VALUE))

struct spAtlasPage;

// Provided by the program: a new buffer (from _malloc) with the file's bytes, its length stored
// through length; null, with length untouched, when the file cannot be read. The caller frees it
// with _free.
char* _spUtil_readFile(const char* path, int* length);

// Provided by the engine adapter: load the page image at path as the page's texture
// (rendererObject), filling width and height when the atlas left them 0.
void _spAtlasPage_createTexture(spAtlasPage* self, const char* path);
void _spAtlasPage_disposeTexture(spAtlasPage* self);

// A copy of text from _malloc.
char* _spStrdup(const char* text);
// Frees *slot and puts a copy of text (or null) there.
void _spReplaceText(const char** slot, const char* text);
