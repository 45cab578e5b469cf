#pragma once
#include <memory>
#include <string>

#include "2d/CCNode.h"
#include "spine/spine.h"

namespace spine {

// A node that draws a skeleton's region attachments in the setup pose, the skeleton's origin at
// the node's position.
class SkeletonRenderer : public cocos2d::Node {
public:
    static SkeletonRenderer* create();  // no skeleton: draws nothing
    static SkeletonRenderer* createWithData(spSkeletonData* skeletonData, bool ownsSkeletonData = false);
    // Loads its own atlas and skeleton data (binary for ".skel", else JSON); null when either fails.
    static SkeletonRenderer* createWithFile(const std::string& skeletonDataFile, spAtlas* atlas, float scale = 1);
    static SkeletonRenderer* createWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                            float scale = 1);

    // The skeleton file cache: read both files into it now (a file that cannot be read is passed
    // over); empty it.
    static void preloadSpineCfg(std::string atlasFile, std::string skeletonFile);
    static void clearSpineCache();

    SkeletonRenderer();

    // Poses a skeleton of the data; without ownsSkeletonData the data must outlive the node.
    virtual void initWithData(spSkeletonData* skeletonData, bool ownsSkeletonData = false);
    virtual bool initWithFile(const std::string& skeletonDataFile, spAtlas* atlas, float scale = 1);
    virtual bool initWithFile(const std::string& skeletonDataFile, const std::string& atlasFile, float scale = 1);

    spSkeleton* getSkeleton() const { return _skeleton; }
    void setToSetupPose();
    void updateWorldTransform();

    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;

protected:
    ~SkeletonRenderer() override;

    // Reads the skeleton file with a loader on the atlas that the node then keeps.
    bool initWithLoadedAtlas(const std::string& skeletonDataFile, spAtlas* atlas, bool ownsAtlas, float scale);

    spSkeleton* _skeleton = nullptr;
    spSkeletonData* _ownedSkeletonData = nullptr;
    spAttachmentLoader* _ownedAttachmentLoader = nullptr;
    spAtlas* _ownedAtlas = nullptr;
    // Keeps shared skeleton data (with its loader and atlas) alive while the node uses it.
    std::shared_ptr<const void> _sharedData;
};

}  // namespace spine
