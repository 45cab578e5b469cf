#pragma once
// Unpacks an update package (a ZIP archive, libzip) into a storage folder.

#include <string>

namespace cocos2d::extension {

enum class Unpacked {
    Whole,        // every entry is in the storage folder
    Refused,      // no ZIP archive, an entry that leaves the storage folder, lies about its size or
                  // cannot be written where the package puts it
    CannotWrite,  // too little free space, or the staging folder cannot be made
};

// Every entry name is checked before anything is written: an absolute name, a drive letter or a
// ".." component refuses the whole package. The entries are unpacked into `stagingPath` (a
// folder of the storage's file system, made afresh and removed at the end, also after a failure),
// each only when its stated size leaves the margin of DiskSpace.h free; once all are there they
// are moved into the storage folder, replacing its files. So a package that fails leaves the
// storage folder as it was. Failures are logged.
Unpacked unpackPackage(const std::string& zipPath, const std::string& stagingPath, const std::string& storagePath);

// The entry name that may be written under the storage path ('\' read as '/'), or "" when the
// name would leave it.
std::string safeEntryName(const std::string& name);

}  // namespace cocos2d::extension
