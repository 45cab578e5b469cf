// Skeleton data: lookups by name and disposal, and the skeleton instance posed from it.
#include <cmath>
#include <cstring>

#include "spine/spine.h"

namespace {

// Linear scan for an exact, case-sensitive match: the first item wins when names repeat, and null
// comes back when nothing matches or count is 0. Neither name nor an item's name may be null,
// since strcmp reads both.
template <class T>
T* findByName(T* const* items, int count, const char* name)
{
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(items[i]->name, name) == 0) return items[i];
    }
    return nullptr;
}

const float kDegRad = 3.14159265358979323846f / 180.0f;

}  // namespace

// Also takes data that a failed read left half built: the loops go by the counts, and the JSON
// reader raises a count only as it stores the item. Skeletons made from this data point into it
// and must not be posed afterwards.
void spSkeletonData_dispose(spSkeletonData* self)
{
    if (!self) return;
    // Skins first: their attachments call back their loader, which outlives this data.
    for (int i = 0; i < self->skinsCount; ++i) spSkin_dispose(self->skins[i]);
    FREE(self->skins);
    for (int i = 0; i < self->bonesCount; ++i) {
        FREE(self->bones[i]->name);
        FREE(self->bones[i]);
    }
    FREE(self->bones);
    for (int i = 0; i < self->slotsCount; ++i) {
        FREE(self->slots[i]->name);
        FREE(self->slots[i]->attachmentName);
        FREE(self->slots[i]);
    }
    FREE(self->slots);
    for (int i = 0; i < self->eventsCount; ++i) {
        FREE(self->events[i]->name);
        FREE(self->events[i]->stringValue);
        FREE(self->events[i]);
    }
    FREE(self->events);
    for (int i = 0; i < self->animationsCount; ++i) {
        spAnimation* animation = self->animations[i];
        // A timeline owns its target name and its key times. The array of pointers goes after the
        // loop, which still reads it.
        for (int t = 0; t < animation->timelinesCount; ++t) {
            FREE(animation->timelines[t]->target);
            FREE(animation->timelines[t]->frames);
            FREE(animation->timelines[t]);
        }
        FREE(animation->timelines);
        FREE(animation->name);
        FREE(animation);
    }
    FREE(self->animations);
    FREE(self->version);
    FREE(self->hash);
    FREE(self);
}

spBoneData* spSkeletonData_findBone(const spSkeletonData* self, const char* name)
{
    return findByName(self->bones, self->bonesCount, name);
}

spSlotData* spSkeletonData_findSlot(const spSkeletonData* self, const char* name)
{
    return findByName(self->slots, self->slotsCount, name);
}

spSkin* spSkeletonData_findSkin(const spSkeletonData* self, const char* name)
{
    return findByName(self->skins, self->skinsCount, name);
}

spEventData* spSkeletonData_findEvent(const spSkeletonData* self, const char* name)
{
    return findByName(self->events, self->eventsCount, name);
}

spAnimation* spSkeletonData_findAnimation(const spSkeletonData* self, const char* name)
{
    return findByName(self->animations, self->animationsCount, name);
}

// The skeleton keeps the pointer to the data, so the data must outlive its use. Bones and slots
// are made afresh for each skeleton, at the same index as their data entries, which is how parents
// and slot bones are resolved below.
spSkeleton* spSkeleton_create(const spSkeletonData* data)
{
    spSkeleton* self = CALLOC(spSkeleton, 1);
    self->data = data;
    self->bonesCount = data->bonesCount;
    self->bones = CALLOC(spBone*, data->bonesCount);
    for (int i = 0; i < data->bonesCount; ++i) {
        spBone* bone = CALLOC(spBone, 1);
        bone->data = data->bones[i];
        // Parents come before their children in the data.
        bone->parent = data->bones[i]->parent ? self->bones[data->bones[i]->parent->index] : nullptr;
        self->bones[i] = bone;
    }
    self->slotsCount = data->slotsCount;
    self->slots = CALLOC(spSlot*, data->slotsCount);
    self->drawOrder = CALLOC(spSlot*, data->slotsCount);
    for (int i = 0; i < data->slotsCount; ++i) {
        spSlot* slot = CALLOC(spSlot, 1);
        slot->data = data->slots[i];
        slot->bone = self->bones[data->slots[i]->boneData->index];
        self->slots[i] = slot;
    }
    self->r = self->g = self->b = self->a = 1;
    // The skin is still null here, so the first pose finds attachments in the default skin only.
    spSkeleton_setToSetupPose(self);
    return self;
}

void spSkeleton_dispose(spSkeleton* self)
{
    if (!self) return;
    for (int i = 0; i < self->bonesCount; ++i) FREE(self->bones[i]);
    FREE(self->bones);
    for (int i = 0; i < self->slotsCount; ++i) FREE(self->slots[i]);
    FREE(self->slots);
    // The entries are the slots freed above, so only the array itself goes.
    FREE(self->drawOrder);
    FREE(self);
}

// Resets slot colors, attachments and draw order, then the bones. It is also what first fills
// drawOrder, which spSkeleton_create leaves full of nulls. The chosen skin and the skeleton's
// position are kept.
void spSkeleton_setToSetupPose(spSkeleton* self)
{
    for (int i = 0; i < self->slotsCount; ++i) {
        spSlot* slot = self->slots[i];
        slot->r = slot->data->r;
        slot->g = slot->data->g;
        slot->b = slot->data->b;
        slot->a = slot->data->a;
        slot->attachment = slot->data->attachmentName
                               ? spSkeleton_getAttachmentForSlotIndex(self, i, slot->data->attachmentName)
                               : nullptr;
        self->drawOrder[i] = slot;
    }
    spSkeleton_updateWorldTransform(self);
}

// One pass is enough because a parent stands before its children, so its world values are already
// up to date when a child reads them. Call it again after moving the skeleton.
void spSkeleton_updateWorldTransform(spSkeleton* self)
{
    for (int i = 0; i < self->bonesCount; ++i) {
        spBone* bone = self->bones[i];
        const spBoneData* data = bone->data;
        // The bone's x axis lies at rotation + shearX, its y axis 90 degrees further on, plus
        // shearY. Rotation 90 with scale 1 and no shear gives la = 0, lb = -1, lc = 1, ld = 0.
        const float rotationX = (data->rotation + data->shearX) * kDegRad;
        const float rotationY = (data->rotation + 90 + data->shearY) * kDegRad;
        const float la = std::cos(rotationX) * data->scaleX;
        const float lb = std::cos(rotationY) * data->scaleY;
        const float lc = std::sin(rotationX) * data->scaleX;
        const float ld = std::sin(rotationY) * data->scaleY;
        const spBone* parent = bone->parent;
        if (!parent) {
            bone->a = la;
            bone->b = lb;
            bone->c = lc;
            bone->d = ld;
            // Only a root adds the skeleton's position; descendants receive it through the
            // parent's worldX and worldY.
            bone->worldX = data->x + self->x;
            bone->worldY = data->y + self->y;
            continue;
        }
        // Only the normal inheritance: the setup pose of the files this runtime reads.
        bone->a = parent->a * la + parent->b * lc;
        bone->b = parent->a * lb + parent->b * ld;
        bone->c = parent->c * la + parent->d * lc;
        bone->d = parent->c * lb + parent->d * ld;
        // With the parent at (5, 5) turned by 90 degrees and the child at x = 10, y = 0: worldX =
        // 0 * 10 - 1 * 0 + 5 = 5 and worldY = 1 * 10 + 0 * 0 + 5 = 15.
        bone->worldX = parent->a * data->x + parent->b * data->y + parent->worldX;
        bone->worldY = parent->c * data->x + parent->d * data->y + parent->worldY;
    }
}

// The chosen skin overrides the default one, which supplies the names it lacks. Null means that
// neither has the entry.
spAttachment* spSkeleton_getAttachmentForSlotIndex(const spSkeleton* self, int slotIndex, const char* name)
{
    if (self->skin) {
        if (spAttachment* attachment = spSkin_getAttachment(self->skin, slotIndex, name)) return attachment;
    }
    return self->data->defaultSkin ? spSkin_getAttachment(self->data->defaultSkin, slotIndex, name) : nullptr;
}
