#pragma once

#include <cstdint>
#include <string>

#include "temp_dir.h"

namespace swtest {

// A tmpfs of a few MiB mounted on a fresh folder, unmounted at the end of the scope: a real file
// system that fills up. Mounting takes root (CI runs as root); where it is refused, mounted()
// is false and the folder is an ordinary one.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(unsigned megabytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return _mounted; }
    const std::string& path() const { return _folder.path(); }
    uint64_t usedBytes() const;

private:
    TempDir _folder;
    bool _mounted = false;
};

} // namespace swtest
