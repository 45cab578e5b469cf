// The skeleton-data cache of SkeletonAnimation: skeleton data loaded once per atlas path and
// shared by the animation nodes made from it.
#include <map>
#include <memory>
#include <string>

#include "base/CCConsole.h"
#include "base/ccMacros.h"
#include "spine/Cocos2dAttachmentLoader.h"
#include "spine/SkeletonAnimation.h"

namespace spine {

namespace {

// Everything one load made, released together in the order the data needs: the data's
// attachments call back the loader, and the loader resolves in the atlas.
struct LoadedSkeleton {
    spAtlas* atlas;
    spAttachmentLoader* loader;
    spSkeletonData* data;

    LoadedSkeleton(spAtlas* a, spAttachmentLoader* l, spSkeletonData* d) : atlas(a), loader(l), data(d) {}
    LoadedSkeleton(const LoadedSkeleton&) = delete;
    LoadedSkeleton& operator=(const LoadedSkeleton&) = delete;
    ~LoadedSkeleton()
    {
        spSkeletonData_dispose(data);
        spAttachmentLoader_dispose(loader);
        spAtlas_dispose(atlas);
    }
};

using Cache = std::map<std::string, SkeletonAnimation::SkeletonDataCache>;

// Lives until the process ends; the entries still in it are not disposed then.
Cache& skeletonDataCache()
{
    static auto* cache = new Cache();
    return *cache;
}

// Raised as a Lua error when a script is running, else logged. Called once nothing is left to
// release, as a raise does not come back.
void reportLoadError(const std::string& text)
{
    if (!cc_assert_script_compatible(text.c_str()) && !text.empty()) cocos2d::log("Assert failed: %s", text.c_str());
}

template <class Reader>
spSkeletonData* readWith(Reader* reader, float scale, const std::string& skeletonDataFile,
                         spSkeletonData* (*read)(Reader*, const char*), void (*dispose)(Reader*), std::string* error)
{
    reader->scale = scale;
    spSkeletonData* data = read(reader, skeletonDataFile.c_str());
    if (!data) *error = reader->error ? reader->error : "Error reading skeleton data file.";
    dispose(reader);
    return data;
}

}  // namespace

spSkeletonData* SkeletonAnimation::addSkDataToCache(const std::string& skeletonDataFile, const std::string& atlasFile,
                                                    float scale, bool isBinary, const std::string& type)
{
    Cache& cache = skeletonDataCache();
    const auto hit = cache.find(atlasFile);
    if (hit != cache.end()) return hit->second._skeletonData;

    spAtlas* atlas = spAtlas_createFromFile(atlasFile.c_str(), nullptr);
    if (!atlas) {
        reportLoadError("Error reading atlas file.");
        return nullptr;
    }
    spAttachmentLoader* loader = &Cocos2dAttachmentLoader_create(atlas)->super;
    std::string error;
    spSkeletonData* data =
        isBinary ? readWith(spSkeletonBinary_createWithLoader(loader), scale, skeletonDataFile,
                            spSkeletonBinary_readSkeletonDataFile, spSkeletonBinary_dispose, &error)
                 : readWith(spSkeletonJson_createWithLoader(loader), scale, skeletonDataFile,
                            spSkeletonJson_readSkeletonDataFile, spSkeletonJson_dispose, &error);
    if (!data) {
        spAttachmentLoader_dispose(loader);
        spAtlas_dispose(atlas);
        reportLoadError(error);
        return nullptr;
    }
    SkeletonDataCache entry;
    entry._atlas = atlas;
    entry._skeletonData = data;
    entry._type = type;
    entry._attachmentLoader = loader;
    entry._owner = std::make_shared<const LoadedSkeleton>(atlas, loader, data);
    cache.emplace(atlasFile, std::move(entry));
    return data;
}

SkeletonAnimation* SkeletonAnimation::createFromCache(const std::string& skeletonDataFile,
                                                      const std::string& atlasFile, float scale, bool isBinary,
                                                      const std::string& type)
{
    Cache& cache = skeletonDataCache();
    auto found = cache.find(atlasFile);
    if (found != cache.end()) {
        found->second._type = type;
    } else if (addSkDataToCache(skeletonDataFile, atlasFile, scale, isBinary, type)) {
        found = cache.find(atlasFile);
    }
    if (found == cache.end()) return nullptr;

    auto* node = new SkeletonAnimation();
    node->initWithData(found->second._skeletonData, false);
    node->_sharedData = found->second._owner;
    node->autorelease();
    return node;
}

bool SkeletonAnimation::isExistCache(const std::string& key)
{
    return skeletonDataCache().count(key) != 0;
}

// An entry leaves the cache at once; its data goes when the last node on it does.
bool SkeletonAnimation::removeSkDataWithKey(const std::string& key)
{
    return skeletonDataCache().erase(key) != 0;
}

int SkeletonAnimation::removeSKDataWithType(const std::string& type)
{
    Cache& cache = skeletonDataCache();
    int removed = 0;
    for (auto entry = cache.begin(); entry != cache.end();) {
        if (entry->second._type == type) {
            entry = cache.erase(entry);
            ++removed;
        } else {
            ++entry;
        }
    }
    return removed;
}

void SkeletonAnimation::removeAllSkData()
{
    skeletonDataCache().clear();
}

}  // namespace spine
