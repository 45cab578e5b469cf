#pragma once
// A ZIP archive read from bytes in memory (the engine's ZipFile), over libzip. The Lua chunk
// archive loader uses it; the engine stand-in leaves it out.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/CCPlatformMacros.h"

struct zip;

NS_CC_BEGIN

class ZipFile {
public:
    // Null when the bytes are no ZIP archive. The bytes are copied.
    static ZipFile* createWithBuffer(const void* buffer, unsigned long size);

    virtual ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    // Entry names in archive order; "" after the last one.
    std::string getFirstFilename();
    std::string getNextFilename();

    // The entry's inflated size as the archive states it (not checked until it is read); -1 when
    // there is no such entry. Lets a caller refuse an entry before inflating it.
    long long getFileSize(const std::string& fileName);

    // The entry's bytes as a C-heap buffer the caller frees; null (size 0) when there is no such
    // entry or it cannot be read, including one that inflates past its stated size.
    unsigned char* getFileData(const std::string& fileName, ssize_t* size);

private:
    ZipFile() = default;

    std::vector<unsigned char> _bytes;
    struct zip* _archive = nullptr;
    long long _nextEntry = 0;
};

NS_CC_END
