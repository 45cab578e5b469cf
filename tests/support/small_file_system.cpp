#include "small_file_system.h"

#include <sys/mount.h>
#include <sys/statvfs.h>

namespace swtest {

SmallFileSystem::SmallFileSystem(unsigned megabytes)
{
    const std::string options = "size=" + std::to_string(megabytes) + "m,mode=0700";
    _mounted = mount("tmpfs", _folder.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    if (_mounted) umount2(_folder.path().c_str(), MNT_DETACH);
}

uint64_t SmallFileSystem::usedBytes() const
{
    struct statvfs info {};
    if (statvfs(_folder.path().c_str(), &info) != 0) return 0;
    return static_cast<uint64_t>(info.f_blocks - info.f_bfree) * info.f_frsize;
}

} // namespace swtest
