/*
 * Builds a Spine skeleton from ready-made data or from files and draws its region attachments as
 * textured quads. The file paths meet in initWithLoadedAtlas, which reads the data and hands it to
 * initWithData, where the skeleton is created. What the node must free is kept in the _owned
 * members, and borrowed atlases or data are left out of them. Posing is separate from drawing:
 * bones must be brought up to date with updateWorldTransform before draw, which only reads them.
 */
#include "spine/SkeletonRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "AttachmentVertices.h"
#include "Autoreleased.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"
#include "spine/Cocos2dAttachmentLoader.h"

namespace spine {

namespace {

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the suffix. The comparison is case-sensitive, so "hero.SKEL" does not match ".skel".
bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Premultiplied textures already carry alpha in their colour, so additive blending then takes the
// source with GL_ONE instead of scaling by alpha a second time. Multiply and screen use the same
// factors for both kinds of texture.
cocos2d::BlendFunc blendFuncOf(spBlendMode mode, bool premultiplied)
{
    switch (mode) {
    case SP_BLEND_MODE_ADDITIVE:
        return {static_cast<GLenum>(premultiplied ? GL_ONE : GL_SRC_ALPHA), GL_ONE};
    case SP_BLEND_MODE_MULTIPLY:
        return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    case SP_BLEND_MODE_SCREEN:
        return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    default:
        return premultiplied ? cocos2d::BlendFunc::ALPHA_PREMULTIPLIED : cocos2d::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

// Clamps before converting, since 1.2 would give 306, which wraps to 50 in a byte. Rounding is to
// nearest: 0.5 gives 127.5 and so 128.
GLubyte channel(float value)
{
    return static_cast<GLubyte>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SkeletonRenderer* SkeletonRenderer::create()
{
    return createInitialised<SkeletonRenderer>([](SkeletonRenderer* node) { return node->init(); });
}

SkeletonRenderer* SkeletonRenderer::createWithData(spSkeletonData* skeletonData, bool ownsSkeletonData)
{
    return createInitialised<SkeletonRenderer>([&](SkeletonRenderer* node) {
        node->initWithData(skeletonData, ownsSkeletonData);
        return skeletonData != nullptr;
    });
}

SkeletonRenderer* SkeletonRenderer::createWithFile(const std::string& skeletonDataFile, spAtlas* atlas, float scale)
{
    return createInitialised<SkeletonRenderer>(
        [&](SkeletonRenderer* node) { return node->initWithFile(skeletonDataFile, atlas, scale); });
}

SkeletonRenderer* SkeletonRenderer::createWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                                   float scale)
{
    return createInitialised<SkeletonRenderer>(
        [&](SkeletonRenderer* node) { return node->initWithFile(skeletonDataFile, atlasFile, scale); });
}

SkeletonRenderer::SkeletonRenderer() = default;

SkeletonRenderer::~SkeletonRenderer()
{
    // The skeleton goes first because it still points into the data freed next.
    spSkeleton_dispose(_skeleton);
    // Data before its loader (attachments call it back), loader before the atlas it resolves in.
    spSkeletonData_dispose(_ownedSkeletonData);
    spAttachmentLoader_dispose(_ownedAttachmentLoader);
    spAtlas_dispose(_ownedAtlas);
}

void SkeletonRenderer::initWithData(spSkeletonData* skeletonData, bool ownsSkeletonData)
{
    // Null data, or a node that already has a skeleton, leaves everything as it was, and ownership
    // is not taken.
    if (!skeletonData || _skeleton) return;
    _skeleton = spSkeleton_create(skeletonData);
    if (ownsSkeletonData) _ownedSkeletonData = skeletonData;
}

// A null atlas fails before any file is read. The atlas stays the caller's on success and on
// failure.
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
    // From here initWithLoadedAtlas is responsible for the atlas, including freeing it when the
    // skeleton file cannot be read.
    return initWithLoadedAtlas(skeletonDataFile, atlas, true, scale);
}

bool SkeletonRenderer::initWithLoadedAtlas(const std::string& skeletonDataFile, spAtlas* atlas, bool ownsAtlas,
                                           float scale)
{
    // The rest of the method works through the embedded base struct, so both readers and the
    // dispose call take the same pointer.
    spAttachmentLoader* loader = &Cocos2dAttachmentLoader_create(atlas)->super;
    spSkeletonData* data = nullptr;
    // The extension alone picks the reader: ".skel" is binary, and any other name is parsed as
    // JSON.
    if (endsWith(skeletonDataFile, ".skel")) {
        spSkeletonBinary* binary = spSkeletonBinary_createWithLoader(loader);
        // The scale is applied while the file is read, so it has to be set before the read call.
        binary->scale = scale;
        data = spSkeletonBinary_readSkeletonDataFile(binary, skeletonDataFile.c_str());
        // The message belongs to the reader, so it is logged before the reader is disposed of.
        if (!data) cocos2d::log("%s", binary->error ? binary->error : "Error reading skeleton data file.");
        spSkeletonBinary_dispose(binary);
    } else {
        spSkeletonJson* json = spSkeletonJson_createWithLoader(loader);
        json->scale = scale;
        data = spSkeletonJson_readSkeletonDataFile(json, skeletonDataFile.c_str());
        if (!data) cocos2d::log("%s", json->error ? json->error : "Error reading skeleton data file.");
        spSkeletonJson_dispose(json);
    }
    // No member has been set yet, so the destructor would not find these objects and they are
    // freed here. A borrowed atlas is left alone.
    if (!data) {
        spAttachmentLoader_dispose(loader);
        if (ownsAtlas) spAtlas_dispose(atlas);
        return false;
    }
    // The loader outlives the reader because the attachments still need it when the data is
    // disposed of.
    _ownedAttachmentLoader = loader;
    if (ownsAtlas) _ownedAtlas = atlas;
    initWithData(data, true);
    return true;
}

// Resets the pose only. Call updateWorldTransform afterwards, or draw still uses the old bone
// transforms.
void SkeletonRenderer::setToSetupPose()
{
    if (_skeleton) spSkeleton_setToSetupPose(_skeleton);
}

void SkeletonRenderer::updateWorldTransform()
{
    if (_skeleton) spSkeleton_updateWorldTransform(_skeleton);
}

void SkeletonRenderer::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t /*flags*/)
{
    if (!_skeleton) return;
    if (!renderer) renderer = cocos2d::Director::getInstance()->getRenderer();
    const float nodeR = _color.r / 255.0f;
    const float nodeG = _color.g / 255.0f;
    const float nodeB = _color.b / 255.0f;
    const float nodeA = _opacity / 255.0f;
    // Goes through drawOrder rather than the slots' own order, because animations may reorder it
    // and later quads cover earlier ones.
    for (int i = 0; i < _skeleton->slotsCount; ++i) {
        const spSlot* slot = _skeleton->drawOrder[i];
        // Empty slots and attachments other than regions, such as meshes and bounding boxes, are
        // skipped.
        if (!slot->attachment || slot->attachment->type != SP_ATTACHMENT_REGION) continue;
        const auto* region = reinterpret_cast<const spRegionAttachment*>(slot->attachment);
        // The cast is unchecked, so skeleton data passed in from outside must also come from a
        // loader that stores AttachmentVertices here.
        const auto* vertices = static_cast<const AttachmentVertices*>(region->rendererObject);
        if (!vertices || !vertices->texture) continue;
        float world[8];  // BL, UL, UR, BR
        spRegionAttachment_computeWorldVertices(region, slot->bone, world);
        // Node, skeleton, slot and attachment tints multiply per channel. A node opacity of 128
        // with a slot alpha of 0.5 and the others at 1 gives 64.
        const cocos2d::Color4B color(channel(nodeR * _skeleton->r * slot->r * region->r),
                                     channel(nodeG * _skeleton->g * slot->g * region->g),
                                     channel(nodeB * _skeleton->b * slot->b * region->b),
                                     channel(nodeA * _skeleton->a * slot->a * region->a));
        cocos2d::V3F_C4B_T2F_Quad quad;
        // The pointers follow the corner order of world, so one index serves positions and texture
        // coordinates. Corner 2 reads world[4] and world[5] and fills the top right.
        cocos2d::V3F_C4B_T2F* corners[4] = {&quad.bl, &quad.tl, &quad.tr, &quad.br};
        for (int corner = 0; corner < 4; ++corner) {
            corners[corner]->vertices = cocos2d::Vec3(world[corner * 2], world[corner * 2 + 1], 0.0f);
            corners[corner]->colors = color;
            corners[corner]->texCoords = cocos2d::Tex2F(region->uvs[corner * 2], region->uvs[corner * 2 + 1]);
        }
        // The positions are relative to the node, and the transform places them. The blend mode
        // comes from the slot's setup data, the alpha kind from the texture.
        renderer->drawQuad(quad, vertices->texture,
                           blendFuncOf(slot->data->blendMode, vertices->texture->hasPremultipliedAlpha()), transform);
    }
}

}  // namespace spine
