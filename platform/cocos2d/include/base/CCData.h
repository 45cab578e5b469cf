#pragma once
#include <sys/types.h>
#include <string>
#include "platform/CCPlatformMacros.h"

NS_CC_BEGIN

// An owned byte buffer from the C heap. A default Data is null (no bytes, size 0).
class Data {
public:
    static const Data Null;

    Data();
    Data(const Data& other);
    Data(Data&& other) noexcept;
    ~Data();
    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;

    unsigned char* getBytes() const { return _bytes; }
    ssize_t getSize() const { return _size; }
    bool isNull() const { return _bytes == nullptr || _size == 0; }

    void copy(const unsigned char* bytes, ssize_t size);
    // Takes over a malloc'd buffer without copying; the Data frees it.
    void fastSet(unsigned char* bytes, ssize_t size);
    void clear();
    // Gives up the buffer to the caller (who frees it); the Data becomes null.
    unsigned char* takeBuffer(ssize_t* size = nullptr);

private:
    unsigned char* _bytes;
    ssize_t _size;
};

NS_CC_END
