/*
 * Serves the spine runtime's file reads from one process-wide map, filled through the engine's
 * FileUtils on a miss. Each successful read hands out a fresh copy, which the caller releases with
 * FREE while the cached buffer stays. Preloading is the same read with the copy dropped at once.
 * Clearing frees the cached buffers only, so copies already handed out stay valid.
 */
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "SpineFileCache.h"
#include "platform/CCFileUtils.h"
#include "spine/SkeletonRenderer.h"
#include "spine/extension.h"

namespace {

struct FileDataInfo {
    char* data = nullptr;  // from _malloc, owned by the cache
    int size = 0;
};

// Lives until the process ends; its buffers are not freed then.
std::map<std::string, FileDataInfo>& spineFileCache()
{
    static auto* cache = new std::map<std::string, FileDataInfo>();
    return *cache;
}

char* copyOf(const char* bytes, int size)
{
    char* copy = MALLOC(char, static_cast<size_t>(size));
    if (size > 0) std::memcpy(copy, bytes, static_cast<size_t>(size));
    return copy;
}

}  // namespace

// A file that cannot be read gives null, leaves *length unset and adds no entry, so the next call
// tries the engine again.
char* _spUtil_readFile(const char* path, int* length)
{
    std::map<std::string, FileDataInfo>& cache = spineFileCache();
    const std::string key(path);
    auto found = cache.find(key);
    if (found == cache.end()) {
        cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
        cocos2d::Data data = files->getDataFromFile(files->fullPathForFilename(key));
        if (data.isNull()) return nullptr;
        // takeBuffer passes the buffer's ownership to this function, hence std::free on both paths
        // below. The cached copy comes from MALLOC instead, to match the FREE in
        // clearSpineFileCache.
        ssize_t size = 0;
        unsigned char* bytes = data.takeBuffer(&size);
        // The cache's sizes are 32-bit, as the runtime's lengths are.
        if (size > 0x7fffffff) {
            std::free(bytes);
            return nullptr;
        }
        FileDataInfo info;
        info.size = static_cast<int>(size);
        info.data = copyOf(reinterpret_cast<const char*>(bytes), info.size);
        std::free(bytes);
        found = cache.emplace(key, info).first;
    }
    *length = found->second.size;
    return copyOf(found->second.data, found->second.size);
}

void clearSpineFileCache()
{
    std::map<std::string, FileDataInfo>& cache = spineFileCache();
    for (auto& entry : cache) {
        FREE(entry.second.data);
        entry.second.data = nullptr;
    }
    cache.clear();
}

namespace spine {

void SkeletonRenderer::preloadSpineCfg(std::string atlasFile, std::string skeletonFile)
{
    int length = 0;
    FREE(_spUtil_readFile(atlasFile.c_str(), &length));
    FREE(_spUtil_readFile(skeletonFile.c_str(), &length));
}

void SkeletonRenderer::clearSpineCache()
{
    clearSpineFileCache();
}

}  // namespace spine
