#include "spine/SkeletonRenderer.h"

#include <GL/glew.h>

#include <new>

#include "AttachmentVertices.h"
#include "base/CCConsole.h"
#include "renderer/CCTexture2D.h"
#include "spine/Cocos2dAttachmentLoader.h"

namespace spine {

namespace {

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

template <class Node>
Node* autoreleased(Node* node, bool initialised)
{
    if (initialised) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

void setBlendMode(spBlendMode mode)
{
    switch (mode) {
    case SP_BLEND_MODE_ADDITIVE:
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case SP_BLEND_MODE_MULTIPLY:
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case SP_BLEND_MODE_SCREEN:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        break;
    default:
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

}  // namespace

SkeletonRenderer* SkeletonRenderer::create()
{
    auto* node = new (std::nothrow) SkeletonRenderer();
    return autoreleased(node, node && node->init());
}

SkeletonRenderer* SkeletonRenderer::createWithData(spSkeletonData* skeletonData, bool ownsSkeletonData)
{
    auto* node = new (std::nothrow) SkeletonRenderer();
    if (node && skeletonData) node->initWithData(skeletonData, ownsSkeletonData);
    return autoreleased(node, node && skeletonData);
}

SkeletonRenderer* SkeletonRenderer::createWithFile(const std::string& skeletonDataFile, spAtlas* atlas, float scale)
{
    auto* node = new (std::nothrow) SkeletonRenderer();
    return autoreleased(node, node && node->initWithFile(skeletonDataFile, atlas, scale));
}

SkeletonRenderer* SkeletonRenderer::createWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                                   float scale)
{
    auto* node = new (std::nothrow) SkeletonRenderer();
    return autoreleased(node, node && node->initWithFile(skeletonDataFile, atlasFile, scale));
}

SkeletonRenderer::SkeletonRenderer() = default;

SkeletonRenderer::~SkeletonRenderer()
{
    spSkeleton_dispose(_skeleton);
    // Data before its loader (attachments call it back), loader before the atlas it resolves in.
    spSkeletonData_dispose(_ownedSkeletonData);
    spAttachmentLoader_dispose(_ownedAttachmentLoader);
    spAtlas_dispose(_ownedAtlas);
}

void SkeletonRenderer::initWithData(spSkeletonData* skeletonData, bool ownsSkeletonData)
{
    if (!skeletonData || _skeleton) return;
    _skeleton = spSkeleton_create(skeletonData);
    if (ownsSkeletonData) _ownedSkeletonData = skeletonData;
}

bool SkeletonRenderer::initWithFile(const std::string& skeletonDataFile, spAtlas* atlas, float scale)
{
    return atlas && initWithLoadedAtlas(skeletonDataFile, atlas, false, scale);
}

bool SkeletonRenderer::initWithFile(const std::string& skeletonDataFile, const std::string& atlasFile, float scale)
{
    spAtlas* atlas = spAtlas_createFromFile(atlasFile.c_str(), nullptr);
    if (!atlas) {
        cocos2d::log("Error reading atlas file.");
        return false;
    }
    return initWithLoadedAtlas(skeletonDataFile, atlas, true, scale);
}

bool SkeletonRenderer::initWithLoadedAtlas(const std::string& skeletonDataFile, spAtlas* atlas, bool ownsAtlas,
                                           float scale)
{
    spAttachmentLoader* loader = &Cocos2dAttachmentLoader_create(atlas)->super;
    spSkeletonData* data = nullptr;
    if (endsWith(skeletonDataFile, ".skel")) {
        spSkeletonBinary* binary = spSkeletonBinary_createWithLoader(loader);
        binary->scale = scale;
        data = spSkeletonBinary_readSkeletonDataFile(binary, skeletonDataFile.c_str());
        if (!data) cocos2d::log("%s", binary->error ? binary->error : "Error reading skeleton data file.");
        spSkeletonBinary_dispose(binary);
    } else {
        spSkeletonJson* json = spSkeletonJson_createWithLoader(loader);
        json->scale = scale;
        data = spSkeletonJson_readSkeletonDataFile(json, skeletonDataFile.c_str());
        if (!data) cocos2d::log("%s", json->error ? json->error : "Error reading skeleton data file.");
        spSkeletonJson_dispose(json);
    }
    if (!data) {
        spAttachmentLoader_dispose(loader);
        if (ownsAtlas) spAtlas_dispose(atlas);
        return false;
    }
    _ownedAttachmentLoader = loader;
    if (ownsAtlas) _ownedAtlas = atlas;
    initWithData(data, true);
    return true;
}

void SkeletonRenderer::setToSetupPose()
{
    if (_skeleton) spSkeleton_setToSetupPose(_skeleton);
}

void SkeletonRenderer::updateWorldTransform()
{
    if (_skeleton) spSkeleton_updateWorldTransform(_skeleton);
}

void SkeletonRenderer::draw()
{
    if (!_skeleton) return;
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    for (int i = 0; i < _skeleton->slotsCount; ++i) {
        const spSlot* slot = _skeleton->drawOrder[i];
        if (!slot->attachment || slot->attachment->type != SP_ATTACHMENT_REGION) continue;
        const auto* region = reinterpret_cast<const spRegionAttachment*>(slot->attachment);
        const auto* vertices = static_cast<const AttachmentVertices*>(region->rendererObject);
        if (!vertices || !vertices->texture) continue;
        float world[8];
        spRegionAttachment_computeWorldVertices(region, slot->bone, world);
        setBlendMode(slot->data->blendMode);
        glBindTexture(GL_TEXTURE_2D, vertices->texture->getName());
        glColor4f(_skeleton->r * slot->r * region->r, _skeleton->g * slot->g * region->g,
                  _skeleton->b * slot->b * region->b, _skeleton->a * slot->a * region->a);
        glBegin(GL_QUADS);
        for (int corner = 0; corner < 4; ++corner) {
            glTexCoord2f(region->uvs[corner * 2], region->uvs[corner * 2 + 1]);
            glVertex2f(world[corner * 2], world[corner * 2 + 1]);
        }
        glEnd();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace spine
