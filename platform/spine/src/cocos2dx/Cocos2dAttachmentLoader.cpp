/*
 * Lets skeleton attachments draw from cocos2d textures by wrapping the atlas attachment loader.
 * Creation is passed on to that loader, and its errors are copied to the outer one, where the JSON
 * reader looks. Configuring then swaps a region's atlas region for an AttachmentVertices holding a
 * retained page texture, and disposal releases both. Each region must be configured exactly once,
 * since the swap changes what rendererObject points to.
 */
#include "spine/Cocos2dAttachmentLoader.h"

#include "../AttachmentVtables.h"
#include "AttachmentVertices.h"
#include "renderer/CCTexture2D.h"

namespace {

// The cast holds only while super is the first member of Cocos2dAttachmentLoader.
Cocos2dAttachmentLoader* self(spAttachmentLoader* loader)
{
    return reinterpret_cast<Cocos2dAttachmentLoader*>(loader);
}

spAttachment* createAttachment(spAttachmentLoader* loader, spSkin* skin, spAttachmentType type, const char* name,
                               const char* path)
{
    spAttachmentLoader* atlasLoader = &self(loader)->atlasAttachmentLoader->super;
    spAttachment* attachment = spAttachmentLoader_createAttachment(atlasLoader, skin, type, name, path);
    if (!attachment && atlasLoader->error1) {
        _spAttachmentLoader_setError(loader, atlasLoader->error1, atlasLoader->error2 ? atlasLoader->error2 : "");
    }
    return attachment;
}

// The atlas loader leaves the region in rendererObject; the node draws from the page texture.
void configureAttachment(spAttachmentLoader* /*loader*/, spAttachment* attachment)
{
    if (attachment->type != SP_ATTACHMENT_REGION) return;
    auto* region = reinterpret_cast<spRegionAttachment*>(attachment);
    const auto* atlasRegion = static_cast<const spAtlasRegion*>(region->rendererObject);
    auto* vertices = new spine::AttachmentVertices();
    vertices->texture = static_cast<cocos2d::Texture2D*>(atlasRegion->page->rendererObject);
    // A page whose image failed to load has no texture; the region is kept without one.
    if (vertices->texture) vertices->texture->retain();
    region->rendererObject = vertices;
}

void disposeAttachment(spAttachmentLoader* /*loader*/, spAttachment* attachment)
{
    if (attachment->type != SP_ATTACHMENT_REGION) return;
    auto* region = reinterpret_cast<spRegionAttachment*>(attachment);
    auto* vertices = static_cast<spine::AttachmentVertices*>(region->rendererObject);
    // Balances the retain made when configuring, so the texture may outlive its atlas page.
    if (vertices && vertices->texture) vertices->texture->release();
    delete vertices;
    region->rendererObject = nullptr;
}

void dispose(spAttachmentLoader* loader)
{
    spAttachmentLoader_dispose(&self(loader)->atlasAttachmentLoader->super);
    _spAttachmentLoader_deinit(loader);
    FREE(loader);
}

const _spAttachmentLoaderVtable kVtable = {dispose, createAttachment, configureAttachment, disposeAttachment};

}  // namespace

// The atlas must outlive loading, as regions are looked up in it.
Cocos2dAttachmentLoader* Cocos2dAttachmentLoader_create(spAtlas* atlas)
{
    Cocos2dAttachmentLoader* loader = CALLOC(Cocos2dAttachmentLoader, 1);
    loader->super.vtable = &kVtable;
    loader->atlasAttachmentLoader = spAtlasAttachmentLoader_create(atlas);
    return loader;
}
