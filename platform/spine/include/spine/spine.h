#pragma once
// The skeleton runtime's C API: atlas, attachments and their loader, skeleton data and its
// readers, and the skeleton instance posed from it. Every structure comes from the allocation
// hooks of extension.h and is released by its _dispose function.

#include "spine/extension.h"

// ---- Atlas ---------------------------------------------------------------------------------

enum spAtlasFormat {
    SP_ATLAS_UNKNOWN_FORMAT,
    SP_ATLAS_ALPHA,
    SP_ATLAS_INTENSITY,
    SP_ATLAS_LUMINANCE_ALPHA,
    SP_ATLAS_RGB565,
    SP_ATLAS_RGBA4444,
    SP_ATLAS_RGB888,
    SP_ATLAS_RGBA8888
};

enum spAtlasFilter {
    SP_ATLAS_UNKNOWN_FILTER,
    SP_ATLAS_NEAREST,
    SP_ATLAS_LINEAR,
    SP_ATLAS_MIPMAP,
    SP_ATLAS_MIPMAP_NEAREST_NEAREST,
    SP_ATLAS_MIPMAP_LINEAR_NEAREST,
    SP_ATLAS_MIPMAP_NEAREST_LINEAR,
    SP_ATLAS_MIPMAP_LINEAR_LINEAR
};

enum spAtlasWrap { SP_ATLAS_MIRROREDREPEAT, SP_ATLAS_CLAMPTOEDGE, SP_ATLAS_REPEAT };

struct spAtlas;

struct spAtlasPage {
    const spAtlas* atlas;
    const char* name;
    spAtlasFormat format;
    spAtlasFilter minFilter, magFilter;
    spAtlasWrap uWrap, vWrap;
    void* rendererObject;  // the page texture (the engine adapter's)
    int width, height;
    spAtlasPage* next;
};

struct spAtlasRegion {
    const char* name;
    int x, y, width, height;  // in the page, top-left origin; width and height before rotation
    float u, v, u2, v2;
    int offsetX, offsetY;
    int originalWidth, originalHeight;
    int index;
    int rotate;   // packed turned by 90 degrees
    int degrees;  // 0 or 90
    int* splits;  // 4 values, or null
    int* pads;    // 4 values, or null
    spAtlasPage* page;
    spAtlasRegion* next;
};

struct spAtlasRegionIndex;

struct spAtlas {
    spAtlasPage* pages;
    spAtlasRegion* regions;
    void* rendererObject;
    spAtlasRegionIndex* regionIndex;  // the regions by name, made when the text is read
};

// Parses atlas text; dir is the folder the page images are in. Null when the text is not an atlas.
spAtlas* spAtlas_create(const char* data, int length, const char* dir, void* rendererObject);
// Reads the atlas file through _spUtil_readFile; its pages are looked for beside it.
spAtlas* spAtlas_createFromFile(const char* path, void* rendererObject);
void spAtlas_dispose(spAtlas* self);
spAtlasRegion* spAtlas_findRegion(const spAtlas* self, const char* name);

// ---- Attachments ---------------------------------------------------------------------------

enum spAttachmentType {
    SP_ATTACHMENT_REGION,
    SP_ATTACHMENT_BOUNDING_BOX,
    SP_ATTACHMENT_MESH,
    SP_ATTACHMENT_LINKED_MESH,
    SP_ATTACHMENT_PATH,
    SP_ATTACHMENT_POINT,
    SP_ATTACHMENT_CLIPPING
};

struct spAttachmentLoader;

struct spAttachment {
    const char* name;
    spAttachmentType type;
    const void* vtable;
    // Called back when the attachment is disposed: it must outlive the attachment.
    spAttachmentLoader* attachmentLoader;
};

void spAttachment_dispose(spAttachment* self);

struct spRegionAttachment {
    spAttachment super;
    const char* path;
    float x, y, scaleX, scaleY, rotation, width, height;
    float r, g, b, a;
    void* rendererObject;  // the atlas region it draws
    int regionOffsetX, regionOffsetY;
    int regionWidth, regionHeight;
    int regionOriginalWidth, regionOriginalHeight;
    float offset[8];  // corners in the bone's space: BL, UL, UR, BR (x, y each)
    float uvs[8];     // texture coordinates of the same corners
};

void spRegionAttachment_setUVs(spRegionAttachment* self, float u, float v, float u2, float v2, int rotate);
void spRegionAttachment_updateOffset(spRegionAttachment* self);

struct spSkin;

struct spAttachmentLoader {
    const char* error1;
    const char* error2;
    const void* vtable;
};

// The attachment for a skin entry, or null with error1/error2 set (a region the atlas lacks).
// Attachment types the runtime does not draw give null without an error: they are passed over.
spAttachment* spAttachmentLoader_createAttachment(spAttachmentLoader* self, spSkin* skin, spAttachmentType type,
                                                  const char* name, const char* path);
void spAttachmentLoader_configureAttachment(spAttachmentLoader* self, spAttachment* attachment);
void spAttachmentLoader_disposeAttachment(spAttachmentLoader* self, spAttachment* attachment);
void spAttachmentLoader_dispose(spAttachmentLoader* self);

// Resolves region attachments against an atlas, which it does not own.
struct spAtlasAttachmentLoader {
    spAttachmentLoader super;
    spAtlas* atlas;
};

spAtlasAttachmentLoader* spAtlasAttachmentLoader_create(spAtlas* atlas);

// ---- Skeleton data -------------------------------------------------------------------------

enum spTransformMode {
    SP_TRANSFORMMODE_NORMAL,
    SP_TRANSFORMMODE_ONLYTRANSLATION,
    SP_TRANSFORMMODE_NOROTATIONORREFLECTION,
    SP_TRANSFORMMODE_NOSCALE,
    SP_TRANSFORMMODE_NOSCALEORREFLECTION
};

enum spBlendMode { SP_BLEND_MODE_NORMAL, SP_BLEND_MODE_ADDITIVE, SP_BLEND_MODE_MULTIPLY, SP_BLEND_MODE_SCREEN };

struct spBoneData {
    int index;
    const char* name;
    spBoneData* parent;
    float length;
    float x, y, rotation, scaleX, scaleY, shearX, shearY;
    spTransformMode transformMode;
};

struct spSlotData {
    int index;
    const char* name;
    const spBoneData* boneData;
    const char* attachmentName;  // shown in the setup pose, or null
    float r, g, b, a;
    spBlendMode blendMode;
};

struct spSkinEntry {
    int slotIndex;
    const char* name;
    spAttachment* attachment;
    spSkinEntry* next;
};

struct spSkinEntryIndex;

struct spSkin {
    const char* name;
    spSkinEntry* entries;
    spSkinEntryIndex* entryIndex;  // the entries by slot and name
};

spSkin* spSkin_create(const char* name);
void spSkin_dispose(spSkin* self);
// Takes ownership of the attachment; one under the same slot and name is replaced.
void spSkin_setAttachment(spSkin* self, int slotIndex, const char* name, spAttachment* attachment);
spAttachment* spSkin_getAttachment(const spSkin* self, int slotIndex, const char* name);

struct spEventData {
    const char* name;
    int intValue;
    float floatValue;
    const char* stringValue;
};

enum spTimelineType {
    SP_TIMELINE_ROTATE,
    SP_TIMELINE_TRANSLATE,
    SP_TIMELINE_SCALE,
    SP_TIMELINE_SHEAR,
    SP_TIMELINE_ATTACHMENT,
    SP_TIMELINE_COLOR,
    SP_TIMELINE_TWOCOLOR,
    SP_TIMELINE_DEFORM,
    SP_TIMELINE_EVENT,
    SP_TIMELINE_DRAWORDER,
    SP_TIMELINE_IKCONSTRAINT,
    SP_TIMELINE_TRANSFORMCONSTRAINT,
    SP_TIMELINE_PATHCONSTRAINTPOSITION,
    SP_TIMELINE_PATHCONSTRAINTSPACING,
    SP_TIMELINE_PATHCONSTRAINTMIX
};

// One timeline: what it animates and the times of its keys, in file order.
struct spTimeline {
    spTimelineType type;
    const char* target;  // the bone, slot or constraint name; null for events and draw order
    int framesCount;
    float* frames;
};

struct spAnimation {
    const char* name;
    float duration;  // the latest key time of its timelines, in seconds
    int timelinesCount;
    spTimeline** timelines;
};

struct spSkeletonData {
    const char* version;
    const char* hash;
    float width, height;
    int bonesCount;
    spBoneData** bones;
    int slotsCount;
    spSlotData** slots;
    int skinsCount;
    spSkin** skins;
    spSkin* defaultSkin;
    int eventsCount;
    spEventData** events;
    int animationsCount;
    spAnimation** animations;
};

void spSkeletonData_dispose(spSkeletonData* self);
spBoneData* spSkeletonData_findBone(const spSkeletonData* self, const char* name);
spSlotData* spSkeletonData_findSlot(const spSkeletonData* self, const char* name);
spSkin* spSkeletonData_findSkin(const spSkeletonData* self, const char* name);
spEventData* spSkeletonData_findEvent(const spSkeletonData* self, const char* name);
spAnimation* spSkeletonData_findAnimation(const spSkeletonData* self, const char* name);

// ---- Readers -------------------------------------------------------------------------------

// Reads the JSON skeleton files of the 3.x editors. scale multiplies every length and position.
struct spSkeletonJson {
    float scale;
    spAttachmentLoader* attachmentLoader;
    const char* error;  // why the last read failed, or null
    int ownsLoader;
};

spSkeletonJson* spSkeletonJson_create(spAtlas* atlas);  // with an atlas loader of its own
spSkeletonJson* spSkeletonJson_createWithLoader(spAttachmentLoader* attachmentLoader);
void spSkeletonJson_dispose(spSkeletonJson* self);  // the loader only when it made it
spSkeletonData* spSkeletonJson_readSkeletonData(spSkeletonJson* self, const char* json);
spSkeletonData* spSkeletonJson_readSkeletonDataFile(spSkeletonJson* self, const char* path);

// Binary skeleton files are not read by this runtime: a read reports why through error.
struct spSkeletonBinary {
    float scale;
    spAttachmentLoader* attachmentLoader;
    const char* error;
    int ownsLoader;
};

spSkeletonBinary* spSkeletonBinary_create(spAtlas* atlas);
spSkeletonBinary* spSkeletonBinary_createWithLoader(spAttachmentLoader* attachmentLoader);
void spSkeletonBinary_dispose(spSkeletonBinary* self);
spSkeletonData* spSkeletonBinary_readSkeletonData(spSkeletonBinary* self, const unsigned char* binary,
                                                  int length);
spSkeletonData* spSkeletonBinary_readSkeletonDataFile(spSkeletonBinary* self, const char* path);

// ---- Skeleton instance ---------------------------------------------------------------------

struct spBone {
    const spBoneData* data;
    spBone* parent;
    float a, b, c, d;  // world transform: x' = a*x + b*y + worldX, y' = c*x + d*y + worldY
    float worldX, worldY;
};

struct spSlot {
    const spSlotData* data;
    spBone* bone;
    float r, g, b, a;
    spAttachment* attachment;
};

struct spSkeleton {
    const spSkeletonData* data;
    int bonesCount;
    spBone** bones;
    int slotsCount;
    spSlot** slots;
    spSlot** drawOrder;
    spSkin* skin;
    float r, g, b, a;
    float x, y;
};

spSkeleton* spSkeleton_create(const spSkeletonData* data);  // in the setup pose
void spSkeleton_dispose(spSkeleton* self);
void spSkeleton_setToSetupPose(spSkeleton* self);
void spSkeleton_updateWorldTransform(spSkeleton* self);
// The slot's attachment of that name in the skeleton's skin, else in the default skin.
spAttachment* spSkeleton_getAttachmentForSlotIndex(const spSkeleton* self, int slotIndex, const char* name);

// The four corners of a region attachment on its bone, in the skeleton's space (BL, UL, UR, BR).
void spRegionAttachment_computeWorldVertices(const spRegionAttachment* self, const spBone* bone, float* vertices);
