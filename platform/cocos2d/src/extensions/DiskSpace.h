#pragma once
// How much an update may still write on a file system: it never takes the free space below a
// margin that the rest of the system keeps.

#include <cstdint>
#include <string>

namespace cocos2d::extension::diskspace {

constexpr uint64_t kMarginBytes = 64ull << 20;

// Bytes that may be written on the file system of `folder` (an existing one) before its free
// space falls below the margin; 0 when it already has, or when the file system cannot be asked.
uint64_t budget(const std::string& folder);

// What a file of `bytes` takes on disk, counted generously in whole blocks.
uint64_t blocksFor(uint64_t bytes);

}  // namespace cocos2d::extension::diskspace
