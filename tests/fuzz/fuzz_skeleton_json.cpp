// A JSON skeleton read against an atlas: by spSkeletonJson_readSkeletonData with the runtime's
// atlas loader, and from files through SkeletonAnimation's skeleton-data cache (the adapter's
// loader, _spUtil_readFile and its file cache). The input is the atlas text, a zero byte, then the
// skeleton; without a zero byte the whole input is the skeleton, read against a small atlas.
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "spine/SkeletonAnimation.h"
#include "spine/spine.h"

namespace {

const char kAtlas[] =
    "hero.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    "head\n  rotate: false\n  xy: 0, 0\n  size: 32, 32\n  orig: 32, 32\n  offset: 0, 0\n  index: -1\n"
    "body\n  rotate: true\n  xy: 32, 0\n  size: 16, 32\n  orig: 16, 32\n  offset: 0, 0\n  index: -1\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        const std::string path = fuzz::scratchFolder() + "/skeleton";
        std::filesystem::create_directories(path);
        return path;
    }();
    const char* text = reinterpret_cast<const char*>(data);
    const void* zero = std::memchr(data, 0, size);
    const size_t split = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : 0;
    const std::string atlasText = zero ? std::string(text, split) : std::string(kAtlas);
    const std::string json = zero ? std::string(text + split + 1, size - split - 1) : std::string(text, size);

    // Directly: the atlas's page images are looked for where there are none.
    const std::string nowhere = folder + "/no-such-folder";
    bool read = false;
    if (spAtlas* atlas = spAtlas_create(atlasText.data(), static_cast<int>(atlasText.size()), nowhere.c_str(), nullptr)) {
        spSkeletonJson* reader = spSkeletonJson_create(atlas);
        spSkeletonData* skeletonData = spSkeletonJson_readSkeletonData(reader, json.c_str());
        fuzz::require((skeletonData == nullptr) == (reader->error != nullptr), "a failed read says why");
        if (skeletonData) {
            read = true;
            for (int i = 0; i < skeletonData->animationsCount; ++i) {
                const spAnimation* animation = skeletonData->animations[i];
                fuzz::require(spSkeletonData_findAnimation(skeletonData, animation->name) != nullptr,
                              "an animation is found by its name");
            }
            spSkeleton* skeleton = spSkeleton_create(skeletonData);
            spSkeleton_dispose(skeleton);
            spSkeletonData_dispose(skeletonData);
        }
        spSkeletonJson_dispose(reader);
        spAtlas_dispose(atlas);
    }

    // Through the cache, from files.
    const auto bytes = [](const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); };
    const std::string atlasPath = fuzz::writeScratch("skeleton/hero.atlas", bytes(atlasText), atlasText.size());
    const std::string jsonPath = fuzz::writeScratch("skeleton/hero.json", bytes(json), json.size());
    const bool cached = spine::SkeletonAnimation::addSkDataToCache(jsonPath, atlasPath, 1, false, "fuzz") != nullptr;
    fuzz::require(cached == read, "the cache reads the skeletons the reader reads");
    spine::SkeletonAnimation::removeAllSkData();
    spine::SkeletonAnimation::clearSpineCache();
    return 0;
}
