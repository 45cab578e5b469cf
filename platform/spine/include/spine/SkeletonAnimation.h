#pragma once
#include <memory>
#include <string>

#include "spine/SkeletonRenderer.h"

namespace spine {

// A skeleton node with its animations, and the process-wide cache of loaded skeleton data that
// animation nodes share.
class SkeletonAnimation : public SkeletonRenderer {
public:
    static SkeletonAnimation* create();
    static SkeletonAnimation* createWithData(spSkeletonData* skeletonData, bool ownsSkeletonData = false);
    static SkeletonAnimation* createWithFile(const std::string& skeletonDataFile, spAtlas* atlas, float scale = 1);
    static SkeletonAnimation* createWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                             float scale = 1);

    SkeletonAnimation();

    // The animation of that exact name in the node's skeleton data, or null.
    spAnimation* findAnimation(const std::string& name) const;

    // One cache entry, keyed by its atlas path.
    struct SkeletonDataCache {
        spAtlas* _atlas = nullptr;
        spSkeletonData* _skeletonData = nullptr;
        std::string _type;
        spAttachmentLoader* _attachmentLoader = nullptr;  // disposed after the skeleton data
        // Disposes the data, the loader and the atlas once the entry and every node on it are gone.
        std::shared_ptr<const void> _owner;
    };

    static spSkeletonData* addSkDataToCache(const std::string& skeletonDataFile, const std::string& atlasFile,
                                            float scale, bool isBinary, const std::string& type);
    static SkeletonAnimation* createFromCache(const std::string& skeletonDataFile, const std::string& atlasFile,
                                              float scale, bool isBinary, const std::string& type);
    static bool isExistCache(const std::string& key);
    static bool removeSkDataWithKey(const std::string& key);
    static int removeSKDataWithType(const std::string& type);
    static void removeAllSkData();

protected:
    ~SkeletonAnimation() override;
};

}  // namespace spine
