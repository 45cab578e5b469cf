#pragma once
// The engine's file data hook (FileUtils::registFileUtilsGetDataFunc): every file the engine
// reads arrives decrypted and unpacked when it is stored encrypted, unchanged otherwise.

#include <string>

#include "base/CCData.h"

// HelperFunc::getFileData of the path; Data::Null for a file that cannot be read or decrypted.
cocos2d::Data fileUtilsGetDataHook(const std::string& path);
