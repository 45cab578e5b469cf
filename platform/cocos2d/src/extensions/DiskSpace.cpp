#include "DiskSpace.h"

#include <sys/statvfs.h>

#include <limits>

namespace cocos2d::extension::diskspace {

namespace {
// Larger than the blocks of the usual file systems: a small file is counted as at least this.
constexpr uint64_t kBlockBytes = 4096;
}  // namespace

uint64_t budget(const std::string& folder)
{
    struct statvfs info {};
    if (statvfs(folder.empty() ? "." : folder.c_str(), &info) != 0) return 0;
    const uint64_t available = static_cast<uint64_t>(info.f_bavail) * static_cast<uint64_t>(info.f_frsize);
    return available > kMarginBytes ? available - kMarginBytes : 0;
}

uint64_t blocksFor(uint64_t bytes)
{
    // The data rounded up, and a block for the file's own record.
    if (bytes > std::numeric_limits<uint64_t>::max() - 2 * kBlockBytes) return std::numeric_limits<uint64_t>::max();
    return (bytes / kBlockBytes + 2) * kBlockBytes;
}

}  // namespace cocos2d::extension::diskspace
