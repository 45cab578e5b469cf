// The JSON skeleton files of the 3.x editors: the "skeleton" header, bones, slots, skins (an
// object keyed by skin name, or the later array of named skins), events and animations.
// Timelines keep their key times; the runtime poses only the setup pose.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "NameIndex.h"
#include "spine/spine.h"

namespace {

using rapidjson::Value;

// A member of the wrong type counts as missing and gives the fallback, so "x": "12" reads as the
// default. The value passed in must be a JSON object, as FindMember requires it; callers check
// that first.
float numberOf(const Value& object, const char* key, float fallback)
{
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsNumber() ? member->value.GetFloat() : fallback;
}

// The text returned belongs to the parsed document (or is the fallback) and is gone once
// spSkeletonJson_readSkeletonData returns. Whatever the skeleton data keeps therefore goes through
// _spStrdup.
const char* stringOf(const Value& object, const char* key, const char* fallback)
{
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : fallback;
}

// Null means absent only: a member written as JSON null is returned like any other value, so
// "bones": null fails the array check instead of being skipped.
const Value* memberOf(const Value& object, const char* key)
{
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() ? &member->value : nullptr;
}

// "rrggbbaa" (alpha optional) into four 0..1 values.
bool readColor(const char* hex, float* rgba)
{
    const size_t length = std::strlen(hex);
    // Length and digits are both checked before the first write, so a refused color leaves rgba
    // untouched.
    if (length != 6 && length != 8) return false;
    for (size_t i = 0; i < length; ++i) {
        // strtol would quietly accept a sign or a space, or stop early at a bad character. The
        // cast is needed because isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return false;
    }
    for (size_t i = 0; i < 4; ++i) {
        // With six digits the loop ends at i = 3 and the caller's alpha stays, which is why
        // callers preset it to 1. "ff8000" gives 255 / 255 = 1, 128 / 255 = about 0.5 and 0.
        if (i * 2 >= length) break;
        const char pair[3] = {hex[i * 2], hex[i * 2 + 1], 0};
        rgba[i] = static_cast<float>(std::strtol(pair, nullptr, 16)) / 255.0f;
    }
    return true;
}

// Room for count pointers, with at least one slot, because a zero-sized allocation may return
// null. The array does not grow: each reader sizes it by the number of JSON entries and adds at
// most one item per entry.
template <class T>
T** arrayOf(size_t count)
{
    return CALLOC(T*, count == 0 ? 1 : count);
}

// Fills one spSkeletonData in a single pass over the document. New items are hung on the data
// before anything about them can fail, so after an error the caller can dispose of the partial
// result without leaks. Neither the data nor the spSkeletonJson is owned here.
class Reader {
public:
    Reader(spSkeletonJson* json, spSkeletonData* data) : _json(json), _data(data) {}

    bool read(const Value& root);
    const std::string& error() const { return _error; }

private:
    // Returns false so that a check can report and leave in one statement. The first message is
    // kept, as it is the one closest to the cause.
    bool fail(const std::string& text)
    {
        if (_error.empty()) _error = text;
        return false;
    }

    bool readBones(const Value& bones);
    bool readSlots(const Value& slots);
    bool readSkin(const char* name, const Value& attachments);
    bool readAttachment(spSkin* skin, int slotIndex, const char* name, const Value& map);
    bool readEvents(const Value& events);
    bool readAnimation(const char* name, const Value& map);
    bool addTimeline(std::vector<spTimeline*>& timelines, spTimelineType type, const char* target, const Value& keys);

    // Supplies the scale for lengths and the attachment loader.
    spSkeletonJson* _json;
    spSkeletonData* _data;
    std::string _error;
    // Names as read so far: a skeleton of many bones must not cost a scan per reference.
    NameIndex<spBoneData> _bones;
    // Filled by readSlots; skins and the slot timelines of animations look names up here.
    NameIndex<spSlotData> _slots;
    // Filled by readEvents; the keys of event timelines are checked against it.
    NameIndex<spEventData> _events;
};

// The order of the sections matters, whatever their order in the file: slots refer to bones, skins
// to slots, and animations to bones, slots and events, each through the indexes filled before. An
// absent section is passed over and leaves its count at 0.
bool Reader::read(const Value& root)
{
    if (!root.IsObject()) return fail("Invalid skeleton JSON: not an object");
    if (const Value* header = memberOf(root, "skeleton"); header && header->IsObject()) {
        if (const char* hash = stringOf(*header, "hash", nullptr)) _data->hash = _spStrdup(hash);
        if (const char* version = stringOf(*header, "spine", nullptr)) _data->version = _spStrdup(version);
        _data->width = numberOf(*header, "width", 0);
        _data->height = numberOf(*header, "height", 0);
    }
    if (const Value* bones = memberOf(root, "bones"); bones && !readBones(*bones)) return false;
    if (const Value* slots = memberOf(root, "slots"); slots && !readSlots(*slots)) return false;

    if (const Value* skins = memberOf(root, "skins")) {
        if (skins->IsObject()) {
            // One place per member is enough, since readSkin adds a single skin per call.
            _data->skins = arrayOf<spSkin>(skins->MemberCount());
            for (const auto& skin : skins->GetObject()) {
                if (!readSkin(skin.name.GetString(), skin.value)) return false;
            }
        } else if (skins->IsArray()) {
            _data->skins = arrayOf<spSkin>(skins->Size());
            for (const Value& skin : skins->GetArray()) {
                if (!skin.IsObject()) return fail("Invalid skeleton JSON: a skin is not an object");
                const char* name = stringOf(skin, "name", nullptr);
                if (!name) return fail("Skin name missing");
                // A skin without attachments is still a skin that can be found by name, so it is
                // read as an empty object. The value is static because readSkin takes a reference.
                static const Value kNone(rapidjson::kObjectType);
                const Value* attachments = memberOf(skin, "attachments");
                if (!readSkin(name, attachments ? *attachments : kNone)) return false;
            }
        } else {
            return fail("Invalid skeleton JSON: \"skins\" is neither an object nor an array");
        }
    }

    // Must come before the animations, whose event keys are refused when they name an unknown
    // event.
    if (const Value* events = memberOf(root, "events"); events && !readEvents(*events)) return false;

    if (const Value* animations = memberOf(root, "animations")) {
        if (!animations->IsObject()) return fail("Invalid skeleton JSON: \"animations\" is not an object");
        _data->animations = arrayOf<spAnimation>(animations->MemberCount());
        for (const auto& animation : animations->GetObject()) {
            if (!readAnimation(animation.name.GetString(), animation.value)) return false;
        }
    }
    return true;
}

// Bones keep the order of the file, and a bone's index is its place in the array. That order is
// relied on when a skeleton is built and posed.
bool Reader::readBones(const Value& bones)
{
    if (!bones.IsArray()) return fail("Invalid skeleton JSON: \"bones\" is not an array");
    _data->bones = arrayOf<spBoneData>(bones.Size());
    const float scale = _json->scale;
    for (const Value& map : bones.GetArray()) {
        if (!map.IsObject()) return fail("Invalid skeleton JSON: a bone is not an object");
        const char* name = stringOf(map, "name", nullptr);
        if (!name) return fail("Bone name missing");
        spBoneData* parent = nullptr;
        if (const char* parentName = stringOf(map, "parent", nullptr)) {
            // Only bones already read can be found, so a parent that comes later in the file, or a
            // bone naming itself, is refused. This is what guarantees parents before children in
            // the data.
            parent = _bones.find(parentName);
            if (!parent) return fail(std::string("Parent bone not found: ") + parentName);
        }
        spBoneData* bone = CALLOC(spBoneData, 1);
        bone->index = _data->bonesCount;
        bone->name = _spStrdup(name);
        // Stored before the transform mode is checked below, so that a bone refused there is still
        // freed with the data.
        _data->bones[_data->bonesCount++] = bone;
        _bones.add(bone);
        bone->parent = parent;
        // Lengths and positions take the loader's scale; rotation, shear and scale factors do not
        // depend on the unit. With scale 0.5 an x of 40 becomes 20, while a rotation of 40 stays
        // 40.
        bone->length = numberOf(map, "length", 0) * scale;
        bone->x = numberOf(map, "x", 0) * scale;
        bone->y = numberOf(map, "y", 0) * scale;
        bone->rotation = numberOf(map, "rotation", 0);
        bone->scaleX = numberOf(map, "scaleX", 1);
        bone->scaleY = numberOf(map, "scaleY", 1);
        bone->shearX = numberOf(map, "shearX", 0);
        bone->shearY = numberOf(map, "shearY", 0);
        // The position in this table is cast to spTransformMode below, so the order must follow
        // that enum: "noScale" gives 3. Adding or moving an entry here means checking the enum
        // too.
        static const char* const kModes[] = {"normal", "onlyTranslation", "noRotationOrReflection", "noScale",
                                             "noScaleOrReflection"};
        const char* mode = stringOf(map, "transform", "normal");
        const auto found = std::find_if(std::begin(kModes), std::end(kModes),
                                        [mode](const char* m) { return std::strcmp(m, mode) == 0; });
        // An unknown mode stops the read, while an absent one, or one that is not a string, counts
        // as "normal".
        if (found == std::end(kModes)) return fail(std::string("Unknown bone transform mode: ") + mode);
        bone->transformMode = static_cast<spTransformMode>(found - std::begin(kModes));
    }
    return true;
}

// Runs after readBones, as each slot must name a bone that exists. The index given here is the key
// under which skins file their attachments.
bool Reader::readSlots(const Value& slots)
{
    if (!slots.IsArray()) return fail("Invalid skeleton JSON: \"slots\" is not an array");
    _data->slots = arrayOf<spSlotData>(slots.Size());
    for (const Value& map : slots.GetArray()) {
        if (!map.IsObject()) return fail("Invalid skeleton JSON: a slot is not an object");
        const char* name = stringOf(map, "name", nullptr);
        if (!name) return fail("Slot name missing");
        const char* boneName = stringOf(map, "bone", "");
        const spBoneData* bone = _bones.find(boneName);
        if (!bone) return fail(std::string("Slot bone not found: ") + boneName);
        spSlotData* slot = CALLOC(spSlotData, 1);
        slot->index = _data->slotsCount;
        slot->name = _spStrdup(name);
        _data->slots[_data->slotsCount++] = slot;
        _slots.add(slot);
        slot->boneData = bone;
        // White and opaque unless the file says otherwise; the zeros of CALLOC would make the slot
        // invisible.
        slot->r = slot->g = slot->b = slot->a = 1;
        if (const char* color = stringOf(map, "color", nullptr)) {
            float rgba[4] = {1, 1, 1, 1};
            if (!readColor(color, rgba)) return fail(std::string("Invalid slot color: ") + color);
            slot->r = rgba[0];
            slot->g = rgba[1];
            slot->b = rgba[2];
            slot->a = rgba[3];
        }
        // Only the name is kept, since the skins are not read yet. spSkeleton_setToSetupPose
        // resolves it for each skeleton, and a slot without a name starts with no attachment.
        if (const char* attachment = stringOf(map, "attachment", nullptr)) slot->attachmentName = _spStrdup(attachment);
        // A blend name outside these three is not an error: the field keeps the zero that CALLOC
        // gave it.
        const char* blend = stringOf(map, "blend", "normal");
        if (std::strcmp(blend, "additive") == 0) {
            slot->blendMode = SP_BLEND_MODE_ADDITIVE;
        } else if (std::strcmp(blend, "multiply") == 0) {
            slot->blendMode = SP_BLEND_MODE_MULTIPLY;
        } else if (std::strcmp(blend, "screen") == 0) {
            slot->blendMode = SP_BLEND_MODE_SCREEN;
        }
    }
    return true;
}

// Attachments are nested by slot name, then by entry name. One unknown slot or bad attachment
// fails the whole read, not just this skin.
bool Reader::readSkin(const char* name, const Value& attachments)
{
    if (!attachments.IsObject()) return fail(std::string("Invalid skeleton JSON: skin ") + name + " is not an object");
    spSkin* skin = spSkin_create(name);
    // Handed to the data before its attachments are read, so an error further down still leads to
    // its disposal.
    _data->skins[_data->skinsCount++] = skin;
    // A second pointer to a skin that is also in the array, so disposal goes through the array
    // alone.
    if (std::strcmp(name, "default") == 0) _data->defaultSkin = skin;
    for (const auto& slot : attachments.GetObject()) {
        const spSlotData* slotData = _slots.find(slot.name.GetString());
        if (!slotData) return fail(std::string("Slot not found: ") + slot.name.GetString());
        if (!slot.value.IsObject()) return fail("Invalid skeleton JSON: slot attachments are not an object");
        for (const auto& attachment : slot.value.GetObject()) {
            if (!attachment.value.IsObject()) return fail("Invalid skeleton JSON: an attachment is not an object");
            if (!readAttachment(skin, slotData->index, attachment.name.GetString(), attachment.value)) return false;
        }
    }
    return true;
}

// Makes one attachment through the loader and files it in the skin. The steps are check, create,
// fill, configure, store, and there is no failing exit between a successful create and the store.
bool Reader::readAttachment(spSkin* skin, int slotIndex, const char* name, const Value& map)
{
    struct TypeName {
        const char* name;
        spAttachmentType type;
    };
    // Several spellings lead to the mesh type, so the loader sees one type for all of them.
    static const TypeName kTypes[] = {
        {"region", SP_ATTACHMENT_REGION},       {"boundingbox", SP_ATTACHMENT_BOUNDING_BOX},
        {"mesh", SP_ATTACHMENT_MESH},           {"skinnedmesh", SP_ATTACHMENT_MESH},
        {"weightedmesh", SP_ATTACHMENT_MESH},   {"linkedmesh", SP_ATTACHMENT_LINKED_MESH},
        {"path", SP_ATTACHMENT_PATH},           {"point", SP_ATTACHMENT_POINT},
        {"clipping", SP_ATTACHMENT_CLIPPING},
    };
    // An entry without a type is a region.
    const char* typeName = stringOf(map, "type", "region");
    const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                   [typeName](const TypeName& t) { return std::strcmp(t.name, typeName) == 0; });
    if (type == std::end(kTypes)) return fail(std::string("Unknown attachment type: ") + typeName);
    // The attachment's own name, when it has one, stands for the skin entry's.
    const char* attachmentName = stringOf(map, "name", name);
    // The path falls back to the attachment's name, and that to the entry's key. An entry "head"
    // with the name "head-red" and no path is looked for as "head-red", yet is filed in the skin
    // under "head".
    const char* path = stringOf(map, "path", attachmentName);

    // Checked before the loader makes anything: an attachment it made but has not configured
    // yet is not one it can dispose of.
    float rgba[4] = {1, 1, 1, 1};
    const char* color = stringOf(map, "color", nullptr);
    // Color is checked for regions alone, because they are the only kind that takes it below; a
    // bad color on another kind does not stop the read.
    if (type->type == SP_ATTACHMENT_REGION && color && !readColor(color, rgba)) {
        return fail(std::string("Invalid attachment color: ") + color);
    }

    spAttachmentLoader* loader = _json->attachmentLoader;
    spAttachment* attachment = spAttachmentLoader_createAttachment(loader, skin, type->type, attachmentName, path);
    if (!attachment) {
        // Null from the loader has two meanings, told apart by error1: set, it is a real failure
        // such as a missing region; unset, the kind is not supported.
        if (loader->error1) return fail(std::string(loader->error1) + (loader->error2 ? loader->error2 : ""));
        return true;  // a kind the loader does not make: passed over
    }
    // Other kinds that the loader makes get no fields from the file here, but are still configured
    // and stored.
    if (attachment->type == SP_ATTACHMENT_REGION) {
        auto* region = reinterpret_cast<spRegionAttachment*>(attachment);
        const float scale = _json->scale;
        region->path = _spStrdup(path);
        region->x = numberOf(map, "x", 0) * scale;
        region->y = numberOf(map, "y", 0) * scale;
        region->scaleX = numberOf(map, "scaleX", 1);
        region->scaleY = numberOf(map, "scaleY", 1);
        region->rotation = numberOf(map, "rotation", 0);
        // A region without a size counts as 32 by 32 before scaling: with scale 0.5 it becomes 16
        // by 16.
        region->width = numberOf(map, "width", 32) * scale;
        region->height = numberOf(map, "height", 32) * scale;
        if (color) {
            region->r = rgba[0];
            region->g = rgba[1];
            region->b = rgba[2];
            region->a = rgba[3];
        }
        // Works out the corners from the position, size, scale and rotation set above, so it has
        // to follow them.
        spRegionAttachment_updateOffset(region);
    }
    // Comes before the attachment is stored, because the loader's disposal expects a configured
    // one: the cocos2d loader replaces rendererObject here and later deletes what it put there.
    spAttachmentLoader_configureAttachment(loader, attachment);
    // Filed under the entry's key, not attachmentName: slots refer to attachments by that key.
    spSkin_setAttachment(skin, slotIndex, name, attachment);
    return true;
}

// Records the events and their default values, and fills the name index that addTimeline checks
// event keys against.
bool Reader::readEvents(const Value& events)
{
    if (!events.IsObject()) return fail("Invalid skeleton JSON: \"events\" is not an object");
    _data->events = arrayOf<spEventData>(events.MemberCount());
    for (const auto& event : events.GetObject()) {
        spEventData* data = CALLOC(spEventData, 1);
        data->name = _spStrdup(event.name.GetString());
        _data->events[_data->eventsCount++] = data;
        _events.add(data);
        // An event that is not an object still exists by name, with zero values and no string.
        if (!event.value.IsObject()) continue;
        if (const Value* value = memberOf(event.value, "int"); value && value->IsNumber()) {
            const double number = value->GetDouble();
            // Converting a double beyond the range of int is undefined, hence the check before the
            // cast. Written as a negation, it refuses NaN as well. The cast drops the fraction:
            // 2.7 becomes 2 and -2.7 becomes -2.
            if (!(number >= INT_MIN && number <= INT_MAX)) {
                return fail(std::string("Invalid skeleton JSON: the int of event ") + data->name + " is out of range");
            }
            data->intValue = static_cast<int>(number);
        }
        data->floatValue = numberOf(event.value, "float", 0);
        if (const char* text = stringOf(event.value, "string", nullptr)) data->stringValue = _spStrdup(text);
    }
    return true;
}

// Adds one timeline with the time of each key; the values of the keys are not kept. A null target
// stands for timelines of the whole skeleton, such as events and draw order.
bool Reader::addTimeline(std::vector<spTimeline*>& timelines, spTimelineType type, const char* target,
                         const Value& keys)
{
    if (!keys.IsArray()) return fail("Invalid skeleton JSON: a timeline is not an array of keys");
    spTimeline* timeline = CALLOC(spTimeline, 1);
    // Pushed before the keys are read, so that readAnimation can hand even a half-read timeline to
    // the animation, which then owns it.
    timelines.push_back(timeline);
    timeline->type = type;
    if (target) timeline->target = _spStrdup(target);
    // Sized for all keys at once; framesCount grows with the times written and so stays right if a
    // key fails midway.
    timeline->frames = CALLOC(float, keys.Size() == 0 ? 1 : keys.Size());
    for (const Value& key : keys.GetArray()) {
        if (!key.IsObject()) return fail("Invalid skeleton JSON: a key is not an object");
        if (type == SP_TIMELINE_EVENT) {
            const char* event = stringOf(key, "name", "");
            if (!_events.find(event)) return fail(std::string("Event not found: ") + event);
        }
        // A key without a time is at 0, which is how a first key may be written.
        timeline->frames[timeline->framesCount++] = numberOf(key, "time", 0);
    }
    return true;
}

// Gathers timelines of all kinds in one list, then moves them to the animation whether or not the
// read went well. For that reason failures after the list exists are carried in ok instead of
// returning at once.
bool Reader::readAnimation(const char* name, const Value& map)
{
    if (!map.IsObject()) return fail(std::string("Invalid skeleton JSON: animation ") + name + " is not an object");
    spAnimation* animation = CALLOC(spAnimation, 1);
    animation->name = _spStrdup(name);
    _data->animations[_data->animationsCount++] = animation;

    // The number of timelines is known only after all groups are read. The vector holds plain
    // pointers and frees nothing itself, so it must be emptied into the animation on all paths.
    std::vector<spTimeline*> timelines;
    struct Named {
        const char* name;
        spTimelineType type;
    };
    // A timeline group: an object of targets, each an object of named timelines; `known` (when
    // given) says whether the target exists.
    auto group = [&](const char* key, const Named* kinds, size_t count, auto known, const char* missing) {
        // An absent group is fine and adds nothing.
        const Value* targets = memberOf(map, key);
        if (!targets) return true;
        if (!targets->IsObject()) return fail(std::string("Invalid skeleton JSON: \"") + key + "\" is not an object");
        for (const auto& target : targets->GetObject()) {
            const char* targetName = target.name.GetString();
            if (known && !known->find(targetName)) return fail(std::string(missing) + targetName);
            if (!target.value.IsObject()) return fail("Invalid skeleton JSON: timelines are not an object");
            for (const auto& timeline : target.value.GetObject()) {
                const char* kind = timeline.name.GetString();
                const Named* found = std::find_if(kinds, kinds + count,
                                                  [kind](const Named& n) { return std::strcmp(n.name, kind) == 0; });
                // An unknown kind is an error, as the timeline would have no type to be stored
                // under.
                if (found == kinds + count) return fail(std::string("Invalid timeline type for ") + key + ": " + kind);
                if (!addTimeline(timelines, found->type, targetName, timeline.value)) return false;
            }
        }
        return true;
    };
    // A timeline per target: an object of targets, each an array of keys.
    auto perTarget = [&](const char* key, spTimelineType type) {
        // Target names are taken as they are, because constraints are not read and there is no
        // index to check them against.
        const Value* targets = memberOf(map, key);
        if (!targets) return true;
        if (!targets->IsObject()) return fail(std::string("Invalid skeleton JSON: \"") + key + "\" is not an object");
        for (const auto& target : targets->GetObject()) {
            if (!addTimeline(timelines, type, target.name.GetString(), target.value)) return false;
        }
        return true;
    };
    static const Named kBoneKinds[] = {{"rotate", SP_TIMELINE_ROTATE},
                                       {"translate", SP_TIMELINE_TRANSLATE},
                                       {"scale", SP_TIMELINE_SCALE},
                                       {"shear", SP_TIMELINE_SHEAR}};
    static const Named kSlotKinds[] = {
        {"attachment", SP_TIMELINE_ATTACHMENT}, {"color", SP_TIMELINE_COLOR}, {"twoColor", SP_TIMELINE_TWOCOLOR}};
    static const Named kPathKinds[] = {{"position", SP_TIMELINE_PATHCONSTRAINTPOSITION},
                                       {"spacing", SP_TIMELINE_PATHCONSTRAINTSPACING},
                                       {"mix", SP_TIMELINE_PATHCONSTRAINTMIX}};
    // The lambda calls find through this parameter, so a bare nullptr would not compile; a typed
    // null pointer does, and switches the check off.
    const NameIndex<spBoneData>* noTargetCheck = nullptr;
    // The && chain stops at the first group that fails. The numbers 4, 3 and 3 are the lengths of
    // the tables above and must change with them, or find_if misses entries or reads past the end.
    bool ok = group("bones", kBoneKinds, 4, &_bones, "Bone not found: ") &&
              group("slots", kSlotKinds, 3, &_slots, "Slot not found: ") &&
              perTarget("ik", SP_TIMELINE_IKCONSTRAINT) && perTarget("transform", SP_TIMELINE_TRANSFORMCONSTRAINT) &&
              group("paths", kPathKinds, 3, noTargetCheck, "");

    // Deform keys: skin, then slot, then attachment ("ffd" in older files).
    auto deform = [&](const char* key) {
        const Value* skins = memberOf(map, key);
        if (!skins) return true;
        if (!skins->IsObject()) return fail(std::string("Invalid skeleton JSON: \"") + key + "\" is not an object");
        for (const auto& skin : skins->GetObject()) {
            if (!skin.value.IsObject()) return fail("Invalid skeleton JSON: deform slots are not an object");
            for (const auto& slot : skin.value.GetObject()) {
                if (!slot.value.IsObject()) return fail("Invalid skeleton JSON: deform attachments are not an object");
                for (const auto& attachment : slot.value.GetObject()) {
                    // Only the slot name is kept, so two attachments deformed in one slot give two
                    // timelines with the same target.
                    const char* target = slot.name.GetString();
                    if (!addTimeline(timelines, SP_TIMELINE_DEFORM, target, attachment.value)) return false;
                }
            }
        }
        return true;
    };
    // Both spellings are tried, and an object that holds both adds the timelines of each.
    ok = ok && deform("deform") && deform("ffd");
    if (ok) {
        const Value* events = memberOf(map, "events");
        if (events) ok = addTimeline(timelines, SP_TIMELINE_EVENT, nullptr, *events);
    }
    // Two spellings of the same key. Once ok is false, keys stays null and nothing more is read.
    for (const char* key : {"drawOrder", "draworder"}) {
        const Value* keys = ok ? memberOf(map, key) : nullptr;
        if (keys) ok = addTimeline(timelines, SP_TIMELINE_DRAWORDER, nullptr, *keys);
    }

    // Reached after a failure too: spSkeletonData_dispose frees timelines through this array, so
    // skipping it would leak them.
    animation->timelines = arrayOf<spTimeline>(timelines.size());
    for (spTimeline* timeline : timelines) {
        animation->timelines[animation->timelinesCount++] = timeline;
        for (int i = 0; i < timeline->framesCount; ++i) {
            // The duration is the latest key of all timelines, whatever their order: keys at 0,
            // 1.2 and 0.8 give 1.2. An animation without keys lasts 0.
            animation->duration = std::max(animation->duration, timeline->frames[i]);
        }
    }
    return ok;
}

void setError(spSkeletonJson* self, const std::string& text)
{
    _spReplaceText(&self->error, text.c_str());
}

}  // namespace

// The loader stays the caller's, since ownsLoader is left at 0. It must outlive the reader and
// also the data read through it, whose attachments go back to it on disposal.
spSkeletonJson* spSkeletonJson_createWithLoader(spAttachmentLoader* attachmentLoader)
{
    spSkeletonJson* self = CALLOC(spSkeletonJson, 1);
    // CALLOC leaves 0, which would shrink all lengths to nothing. Callers may change the scale
    // before reading; data already read is not affected.
    self->scale = 1;
    self->attachmentLoader = attachmentLoader;
    return self;
}

spSkeletonJson* spSkeletonJson_create(spAtlas* atlas)
{
    spSkeletonJson* self = spSkeletonJson_createWithLoader(&spAtlasAttachmentLoader_create(atlas)->super);
    // Set because the loader was made here and nobody else would dispose of it.
    self->ownsLoader = 1;
    return self;
}

// An owned loader goes with the reader, and attachments call their loader when disposed, so data
// read through it has to be disposed of first.
void spSkeletonJson_dispose(spSkeletonJson* self)
{
    if (!self) return;
    if (self->ownsLoader) spAttachmentLoader_dispose(self->attachmentLoader);
    FREE(self->error);
    FREE(self);
}

// Returns data that the caller releases with spSkeletonData_dispose, or null with the reason in
// self->error. The text must be terminated by a zero. The reader can be used again after a
// failure.
spSkeletonData* spSkeletonJson_readSkeletonData(spSkeletonJson* self, const char* json)
{
    // Clears the message of an earlier read, so that an error found afterwards belongs to this
    // one.
    _spReplaceText(&self->error, nullptr);
    // Lives until the function returns, which covers the whole read: names and strings are
    // borrowed from it meanwhile.
    rapidjson::Document document;
    // Iterative: a deeply nested text must not exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json);
    if (document.HasParseError()) {
        setError(self, std::string("Invalid skeleton JSON: ") + rapidjson::GetParseError_En(document.GetParseError()) +
                           " at offset " + std::to_string(document.GetErrorOffset()));
        return nullptr;
    }
    spSkeletonData* data = CALLOC(spSkeletonData, 1);
    Reader reader(self, data);
    if (!reader.read(document)) {
        setError(self, reader.error());
        // Frees whatever was read before the error; the message has its own storage in the reader
        // and was passed on above.
        spSkeletonData_dispose(data);
        return nullptr;
    }
    return data;
}

// Loads the file and hands its text to spSkeletonJson_readSkeletonData, so results and errors
// follow the same rules. A file that cannot be read is reported with its path.
spSkeletonData* spSkeletonJson_readSkeletonDataFile(spSkeletonJson* self, const char* path)
{
    int length = 0;
    char* bytes = _spUtil_readFile(path, &length);
    if (!bytes) {
        setError(self, std::string("Unable to read skeleton file: ") + path);
        return nullptr;
    }
    // The buffer is not terminated: parse a terminated copy.
    const std::string json(bytes, static_cast<size_t>(length));
    // The string has its own copy, so the buffer can go before parsing.
    FREE(bytes);
    return spSkeletonJson_readSkeletonData(self, json.c_str());
}
