// Attachments, the loaders that make them, and skins that hold them.
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "AttachmentVtables.h"
#include "spine/spine.h"

// A skin's entries by slot index and attachment name (the names are the entries' own).
struct spSkinEntryIndex {
    // `name` only views the text. A stored key views its entry's own copy, while a look-up key
    // views the caller's string for the length of the call.
    struct Key {
        int slotIndex;
        std::string_view name;
        bool operator==(const Key& other) const { return slotIndex == other.slotIndex && name == other.name; }
    };
    struct Hash {
        size_t operator()(const Key& key) const
        {
            // Mixes in the slot so that one name used in many slots does not land on a single hash
            // value.
            return std::hash<std::string_view>()(key.name) * 31 + static_cast<size_t>(key.slotIndex);
        }
    };
    std::unordered_map<Key, spSkinEntry*, Hash> entries;
};

namespace {

const float kDegRad = 3.14159265358979323846f / 180.0f;

// The cast relies on `super` being the first member. The rendererObject is left alone, as it is a
// region owned by the atlas.
void disposeRegionAttachment(spAttachment* attachment)
{
    auto* self = reinterpret_cast<spRegionAttachment*>(attachment);
    FREE(self->path);
    FREE(attachment->name);
    FREE(self);
}

const _spAttachmentVtable kRegionAttachmentVtable = {disposeRegionAttachment};

// Looks the region up by `path`; `name` is only the attachment's own name. A null result has two
// meanings: with an error text the region is missing, without one the type is passed over.
spAttachment* atlasCreateAttachment(spAttachmentLoader* loader, spSkin* /*skin*/, spAttachmentType type,
                                    const char* name, const char* path)
{
    auto* self = reinterpret_cast<spAtlasAttachmentLoader*>(loader);
    if (type != SP_ATTACHMENT_REGION) return nullptr;  // drawn by nothing here: passed over
    spAtlasRegion* region = spAtlas_findRegion(self->atlas, path);
    if (!region) {
        _spAttachmentLoader_setError(loader, "Region not found: ", path);
        return nullptr;
    }
    spRegionAttachment* attachment = CALLOC(spRegionAttachment, 1);
    attachment->super.name = _spStrdup(name);
    attachment->super.type = SP_ATTACHMENT_REGION;
    attachment->super.vtable = &kRegionAttachmentVtable;
    // The zeroed allocation would otherwise leave the attachment with no size and fully
    // transparent.
    attachment->scaleX = attachment->scaleY = 1;
    attachment->r = attachment->g = attachment->b = attachment->a = 1;
    // Borrowed from the atlas, which must therefore outlive the attachment's use.
    attachment->rendererObject = region;
    spRegionAttachment_setUVs(attachment, region->u, region->v, region->u2, region->v2, region->rotate);
    // Kept for spRegionAttachment_updateOffset, which places the trimmed image within its original
    // bounds. These are upright sizes even for a rotated region, since rotation is handled in the
    // UVs alone.
    attachment->regionOffsetX = region->offsetX;
    attachment->regionOffsetY = region->offsetY;
    attachment->regionWidth = region->width;
    attachment->regionHeight = region->height;
    attachment->regionOriginalWidth = region->originalWidth;
    attachment->regionOriginalHeight = region->originalHeight;
    return &attachment->super;
}

// Frees the loader and its error texts but not the atlas, which remains its creator's to dispose.
void atlasDisposeLoader(spAttachmentLoader* loader)
{
    _spAttachmentLoader_deinit(loader);
    FREE(loader);
}

// The two nulls mean that configuring and loader-side disposal do nothing for this loader.
const _spAttachmentLoaderVtable kAtlasLoaderVtable = {atlasDisposeLoader, atlasCreateAttachment, nullptr, nullptr};

const _spAttachmentLoaderVtable* vtableOf(const spAttachmentLoader* self)
{
    return static_cast<const _spAttachmentLoaderVtable*>(self->vtable);
}

}  // namespace

void _spAttachmentLoader_setError(spAttachmentLoader* self, const char* error1, const char* error2)
{
    _spReplaceText(&self->error1, error1);
    _spReplaceText(&self->error2, error2);
}

void _spAttachmentLoader_deinit(spAttachmentLoader* self)
{
    _spReplaceText(&self->error1, nullptr);
    _spReplaceText(&self->error2, nullptr);
}

// The loader's hook comes first, while the attachment is still intact, and then the attachment's
// own function frees it. The loader that made an attachment must thus still exist here.
void spAttachment_dispose(spAttachment* self)
{
    if (!self) return;
    if (self->attachmentLoader) spAttachmentLoader_disposeAttachment(self->attachmentLoader, self);
    static_cast<const _spAttachmentVtable*>(self->vtable)->dispose(self);
}

void spRegionAttachment_setUVs(spRegionAttachment* self, float u, float v, float u2, float v2, int rotate)
{
    // Corners BL, UL, UR, BR. A rotated region lies turned a quarter turn counter-clockwise in
    // its page, so the image's top-left sits at the packed area's bottom-left.
    const float straight[8] = {u, v2, u, v, u2, v, u2, v2};
    const float turned[8] = {u2, v2, u, v2, u, v, u2, v};
    std::memcpy(self->uvs, rotate ? turned : straight, sizeof self->uvs);
}

// Computes the four corners in the bone's space. It must run again after a change to the size,
// scale, rotation, position or region fields, because spRegionAttachment_computeWorldVertices
// reads only the stored offsets.
void spRegionAttachment_updateOffset(spRegionAttachment* self)
{
    const float originalWidth = self->regionOriginalWidth > 0 ? static_cast<float>(self->regionOriginalWidth) : 1.0f;
    const float originalHeight = self->regionOriginalHeight > 0 ? static_cast<float>(self->regionOriginalHeight) : 1.0f;
    // Units per original pixel. With width 100, original width 50, scaleX 1, offset 5 and region
    // width 40, this is 2, and the image spans -50 + 10 = -40 to -40 + 80 = 40.
    const float regionScaleX = self->width / originalWidth * self->scaleX;
    const float regionScaleY = self->height / originalHeight * self->scaleY;
    const float localX = -self->width / 2 * self->scaleX + self->regionOffsetX * regionScaleX;
    const float localY = -self->height / 2 * self->scaleY + self->regionOffsetY * regionScaleY;
    const float localX2 = localX + self->regionWidth * regionScaleX;
    const float localY2 = localY + self->regionHeight * regionScaleY;
    const float radians = self->rotation * kDegRad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float corners[8] = {localX, localY, localX, localY2, localX2, localY2, localX2, localY};
    for (int i = 0; i < 8; i += 2) {
        const float x = corners[i];
        const float y = corners[i + 1];
        // Rotates about the attachment's own centre first and then moves by x and y; the reverse
        // order would swing the position around the bone.
        self->offset[i] = x * cosine - y * sine + self->x;
        self->offset[i + 1] = x * sine + y * cosine + self->y;
    }
}

// Writes eight floats, x and y for each corner in the order BL, UL, UR, BR, by applying the bone's
// world matrix and position to the stored offsets.
void spRegionAttachment_computeWorldVertices(const spRegionAttachment* self, const spBone* bone, float* vertices)
{
    for (int i = 0; i < 8; i += 2) {
        const float x = self->offset[i];
        const float y = self->offset[i + 1];
        vertices[i] = x * bone->a + y * bone->b + bone->worldX;
        vertices[i + 1] = x * bone->c + y * bone->d + bone->worldY;
    }
}

spAttachment* spAttachmentLoader_createAttachment(spAttachmentLoader* self, spSkin* skin, spAttachmentType type,
                                                  const char* name, const char* path)
{
    // Drops the texts of an earlier failure, so any error found after this call belongs to it.
    _spAttachmentLoader_deinit(self);
    spAttachment* attachment = vtableOf(self)->createAttachment(self, skin, type, name, path);
    // Recorded so that spAttachment_dispose can reach the loader's hook.
    if (attachment) attachment->attachmentLoader = self;
    return attachment;
}

void spAttachmentLoader_configureAttachment(spAttachmentLoader* self, spAttachment* attachment)
{
    if (vtableOf(self)->configureAttachment) vtableOf(self)->configureAttachment(self, attachment);
}

void spAttachmentLoader_disposeAttachment(spAttachmentLoader* self, spAttachment* attachment)
{
    if (vtableOf(self)->disposeAttachment) vtableOf(self)->disposeAttachment(self, attachment);
}

// The table's function frees the loader itself, so `self` is gone afterwards. Null is accepted.
void spAttachmentLoader_dispose(spAttachmentLoader* self)
{
    if (self) vtableOf(self)->dispose(self);
}

// The atlas is borrowed and must stay alive while the loader creates attachments.
spAtlasAttachmentLoader* spAtlasAttachmentLoader_create(spAtlas* atlas)
{
    spAtlasAttachmentLoader* self = CALLOC(spAtlasAttachmentLoader, 1);
    self->super.vtable = &kAtlasLoaderVtable;
    self->atlas = atlas;
    return self;
}

spSkin* spSkin_create(const char* name)
{
    spSkin* self = CALLOC(spSkin, 1);
    self->name = _spStrdup(name);
    self->entryIndex = new spSkinEntryIndex();
    return self;
}

// The skin owns its attachments, so they are disposed along with the entries and names.
void spSkin_dispose(spSkin* self)
{
    if (!self) return;
    for (spSkinEntry* entry = self->entries; entry;) {
        spSkinEntry* next = entry->next;
        spAttachment_dispose(entry->attachment);
        FREE(entry->name);
        FREE(entry);
        entry = next;
    }
    delete self->entryIndex;
    FREE(self->name);
    FREE(self);
}

// Takes ownership of `attachment`. If the slot already has one under this name, the old one is
// disposed and its entry reused, so pointers to it become invalid.
void spSkin_setAttachment(spSkin* self, int slotIndex, const char* name, spAttachment* attachment)
{
    const auto found = self->entryIndex->entries.find({slotIndex, name});
    if (found != self->entryIndex->entries.end()) {
        spAttachment_dispose(found->second->attachment);
        found->second->attachment = attachment;
        return;
    }
    spSkinEntry* entry = CALLOC(spSkinEntry, 1);
    entry->slotIndex = slotIndex;
    entry->name = _spStrdup(name);
    entry->attachment = attachment;
    // New entries go to the front, so the list runs from newest to oldest.
    entry->next = self->entries;
    self->entries = entry;
    // The key must view the entry's copy, as the caller's `name` may not outlive this call.
    self->entryIndex->entries.emplace(spSkinEntryIndex::Key{slotIndex, entry->name}, entry);
}

// Returns null when the slot has no attachment of this name; the skin keeps ownership of what it
// returns.
spAttachment* spSkin_getAttachment(const spSkin* self, int slotIndex, const char* name)
{
    const auto found = self->entryIndex->entries.find({slotIndex, name});
    return found == self->entryIndex->entries.end() ? nullptr : found->second->attachment;
}
