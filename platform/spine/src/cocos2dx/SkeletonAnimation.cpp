// The animation node. Its skeleton-data cache lives with the program's skeleton caches.
#include "spine/SkeletonAnimation.h"

#include "Autoreleased.h"

namespace spine {

SkeletonAnimation* SkeletonAnimation::create()
{
    return createInitialised<SkeletonAnimation>([](SkeletonAnimation* node) { return node->init(); });
}

// The lambda's result reports whether the node could be set up. initWithData returns nothing, so
// the data pointer itself is tested, and null data counts as a failed initialisation.
SkeletonAnimation* SkeletonAnimation::createWithData(spSkeletonData* skeletonData, bool ownsSkeletonData)
{
    return createInitialised<SkeletonAnimation>([&](SkeletonAnimation* node) {
        node->initWithData(skeletonData, ownsSkeletonData);
        return skeletonData != nullptr;
    });
}

// The caller's atlas is only borrowed, so it must outlive the node and the caller disposes of it.
SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonDataFile, spAtlas* atlas, float scale)
{
    return createInitialised<SkeletonAnimation>(
        [&](SkeletonAnimation* node) { return node->initWithFile(skeletonDataFile, atlas, scale); });
}

// Here the node reads the atlas itself and frees it in the base class's destructor, so one atlas
// is loaded per call.
SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonDataFile,
                                                     const std::string& atlasFile, float scale)
{
    return createInitialised<SkeletonAnimation>(
        [&](SkeletonAnimation* node) { return node->initWithFile(skeletonDataFile, atlasFile, scale); });
}

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() = default;

// Looks the name up in the shared skeleton data, so nothing starts playing. It gives null before a
// skeleton exists.
spAnimation* SkeletonAnimation::findAnimation(const std::string& name) const
{
    return _skeleton ? spSkeletonData_findAnimation(_skeleton->data, name.c_str()) : nullptr;
}

}  // namespace spine
