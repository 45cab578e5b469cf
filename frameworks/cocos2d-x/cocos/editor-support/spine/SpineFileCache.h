#pragma once
// The skeleton file cache behind _spUtil_readFile: the bytes of every atlas, skeleton and page
// file read, by the path exactly as given, fetched from the engine once until emptied.

// Frees every cached file and empties the cache.
void clearSpineFileCache();
