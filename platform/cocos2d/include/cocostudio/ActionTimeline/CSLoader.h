#pragma once
// The layout loader's preloading: a layout file's bytes read ahead of time (through FileUtils, so
// hooks apply), kept under the file's full path for the load that follows.

#include <string>
#include <unordered_map>

#include "base/CCData.h"
#include "platform/CCPlatformMacros.h"

NS_CC_BEGIN

class CSLoader {
public:
    static CSLoader* getInstance();
    static void destroyInstance();

    // Reads the file and keeps its bytes; the bytes read (null data when it cannot be read, and
    // then nothing is kept).
    Data preLoadCsb(const std::string& filename);
    // What preLoadCsb kept for the file; null data when nothing.
    Data getPreloadedCsb(const std::string& filename) const;
    void purgePreloadedCsb();

private:
    CSLoader() = default;

    std::unordered_map<std::string, Data> _preloaded;  // by full path
};

NS_CC_END
