// The animation node. Its skeleton-data cache lives with the program's skeleton caches.
#include "spine/SkeletonAnimation.h"

#include <new>

#include "Autoreleased.h"

namespace spine {

SkeletonAnimation* SkeletonAnimation::create()
{
    auto* node = new (std::nothrow) SkeletonAnimation();
    return autoreleased(node, node && node->init());
}

SkeletonAnimation* SkeletonAnimation::createWithData(spSkeletonData* skeletonData, bool ownsSkeletonData)
{
    auto* node = new (std::nothrow) SkeletonAnimation();
    if (node && skeletonData) node->initWithData(skeletonData, ownsSkeletonData);
    return autoreleased(node, node && skeletonData);
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonDataFile, spAtlas* atlas, float scale)
{
    auto* node = new (std::nothrow) SkeletonAnimation();
    return autoreleased(node, node && node->initWithFile(skeletonDataFile, atlas, scale));
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonDataFile,
                                                     const std::string& atlasFile, float scale)
{
    auto* node = new (std::nothrow) SkeletonAnimation();
    return autoreleased(node, node && node->initWithFile(skeletonDataFile, atlasFile, scale));
}

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() = default;

spAnimation* SkeletonAnimation::findAnimation(const std::string& name) const
{
    return _skeleton ? spSkeletonData_findAnimation(_skeleton->data, name.c_str()) : nullptr;
}

}  // namespace spine
