/*
 * Reads files into memory ahead of use and hands them back by name from a cache keyed by full
 * path, so two names that resolve to one file share an entry.
 */
#include "cocostudio/ActionTimeline/CSLoader.h"

#include "platform/CCFileUtils.h"

NS_CC_BEGIN

namespace {
CSLoader* s_loader = nullptr;
}

CSLoader* CSLoader::getInstance()
{
    if (s_loader == nullptr) s_loader = new CSLoader();
    return s_loader;
}

void CSLoader::destroyInstance()
{
    delete s_loader;
    s_loader = nullptr;
}

Data CSLoader::preLoadCsb(const std::string& filename)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(filename);
    if (fullPath.empty()) return Data();
    Data data = files->getDataFromFile(fullPath);
    // Failed reads aren't cached; a repeated call reads the file anew and replaces the entry.
    if (!data.isNull()) _preloaded[fullPath] = data;
    return data;
}

Data CSLoader::getPreloadedCsb(const std::string& filename) const
{
    auto found = _preloaded.find(FileUtils::getInstance()->fullPathForFilename(filename));
    return found == _preloaded.end() ? Data() : found->second;
}

void CSLoader::purgePreloadedCsb()
{
    _preloaded.clear();
}

NS_CC_END
