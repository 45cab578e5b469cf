#pragma once
// Unpacks an update package (a ZIP archive, libzip) into a storage folder.

#include <string>

namespace cocos2d::extension {

// Every entry name is checked before anything is written: an absolute name, a drive letter or a
// ".." component refuses the whole package. Folders are made as needed; files are replaced.
// False on any failure (logged).
bool unpackPackage(const std::string& zipPath, const std::string& storagePath);

// The entry name that may be written under the storage path ('\' read as '/'), or "" when the
// name would leave it.
std::string safeEntryName(const std::string& name);

}  // namespace cocos2d::extension
