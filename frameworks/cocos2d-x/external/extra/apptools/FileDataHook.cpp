/*
 * Passes the engine's file reads on to HelperFunc::getFileData.
 */
#include "FileDataHook.h"

#include "HelperFunc.h"

cocos2d::Data fileUtilsGetDataHook(const std::string& path)
{
    return HelperFunc::getFileData(path);
}
