// Hostile skeletons and atlases, read by both attachment loaders, with no window: each is refused
// with its error (or read) and leaves nothing behind. The cases are inputs the fuzz targets found,
// and a skeleton of 50,000 bones against an atlas of as many regions.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "spine/SkeletonAnimation.h"
#include "spine/spine.h"
#include "temp_dir.h"

using spine::SkeletonAnimation;

namespace {

const char kAtlas[] = "hero.png\nsize: 64,64\nhead\n  xy: 0, 0\n  size: 32, 32\n";

std::string skeletonWith(const std::string& skins, const std::string& more = "")
{
    return "{\"bones\":[{\"name\":\"root\"}],\"slots\":[{\"name\":\"s\",\"bone\":\"root\"}],\"skins\":" + skins + more +
           "}";
}

struct Case {
    const char* name;
    std::string json;
    const char* error;  // null: read
};

class HostileSkeleton : public testing::TestWithParam<Case> {
protected:
    void TearDown() override
    {
        SkeletonAnimation::removeAllSkData();
        SkeletonAnimation::clearSpineCache();
    }
    swtest::TempDir dir;
};

TEST_P(HostileSkeleton, IsRefusedWithItsErrorByBothLoaders)
{
    const Case& c = GetParam();
    spAtlas* atlas = spAtlas_create(kAtlas, static_cast<int>(sizeof kAtlas - 1), "", nullptr);
    ASSERT_NE(atlas, nullptr);
    spSkeletonJson* reader = spSkeletonJson_create(atlas);
    spSkeletonData* data = spSkeletonJson_readSkeletonData(reader, c.json.c_str());
    if (c.error) {
        EXPECT_EQ(data, nullptr);
        EXPECT_STREQ(reader->error, c.error);
    } else {
        EXPECT_NE(data, nullptr) << reader->error;
    }
    spSkeletonData_dispose(data);
    spSkeletonJson_dispose(reader);
    spAtlas_dispose(atlas);

    // The adapter's loader, through the skeleton-data cache (page image missing: no texture).
    const std::string atlasPath = dir.write("hero.atlas", kAtlas);
    const std::string jsonPath = dir.write("hero.json", c.json);
    EXPECT_EQ(SkeletonAnimation::addSkDataToCache(jsonPath, atlasPath, 1, false, "t") == nullptr, c.error != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileSkeleton,
    testing::Values(
        // A region whose colour is not hex: refused before the loader makes the attachment, which
        // the adapter's loader could not dispose of unconfigured.
        Case{"BadRegionColour", skeletonWith("{\"default\":{\"s\":{\"head\":{\"color\":\"zz\"}}}}"),
             "Invalid attachment color: zz"},
        Case{"GoodRegionColour", skeletonWith("{\"default\":{\"s\":{\"head\":{\"color\":\"ff00ff80\"}}}}"), nullptr},
        // Nested a million deep: refused without exhausting the stack.
        Case{"DeepNesting", std::string(1000000, '[') + std::string(1000000, ']'),
             "Invalid skeleton JSON: not an object"},
        // An event int no int holds.
        Case{"HugeEventInt", skeletonWith("{}", ",\"events\":{\"hit\":{\"int\":1e30}}"),
             "Invalid skeleton JSON: the int of event hit is out of range"},
        Case{"EventIntAtTheLimit", skeletonWith("{}", ",\"events\":{\"hit\":{\"int\":-2147483648}}"), nullptr}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Bones, slots and regions of a large skeleton, every name given once except that each item
// i % 1000 == 999 repeats the name of item i - 500: references to such a name mean the first.
class LargeSkeleton : public testing::Test {
protected:
    static constexpr int kCount = 50000;

    static int firstOfName(int i) { return i % 1000 == 999 ? i - 500 : i; }
    static std::string name(const char* prefix, int i) { return prefix + std::to_string(firstOfName(i)); }
    // Some earlier bone, scattered over the whole list.
    static int parentOf(int bone) { return static_cast<int>(static_cast<uint32_t>(bone * 2654435761u) % bone); }
    static int boneOfSlot(int slot) { return static_cast<int>((static_cast<uint64_t>(slot) * 40503u) % kCount); }
    static int regionOfSlot(int slot) { return kCount - 1 - slot; }

    static std::string atlasText()
    {
        std::string atlas = "page.png\nsize: 1024,1024\n";
        for (int i = 0; i < kCount; ++i) {
            atlas += name("r", i) + "\n  xy: 0, 0\n  size: 8, 8\n  index: " + std::to_string(i) + "\n";
        }
        return atlas;
    }

    // Slot k shows attachment "a<k>", drawing region regionOfSlot(k); an animation keys every
    // bone and slot by name.
    static std::string skeletonJson()
    {
        std::string bones = "{\"name\":\"b0\"}", slots, skin, boneKeys, slotKeys;
        for (int i = 1; i < kCount; ++i) {
            bones += ",{\"name\":\"" + name("b", i) + "\",\"parent\":\"" + name("b", parentOf(i)) + "\"}";
        }
        for (int k = 0; k < kCount; ++k) {
            const std::string comma = k ? "," : "";
            const std::string attachment = "a" + std::to_string(k);
            slots += comma + "{\"name\":\"" + name("s", k) + "\",\"bone\":\"" + name("b", boneOfSlot(k)) +
                     "\",\"attachment\":\"" + attachment + "\"}";
            skin += comma + "\"" + name("s", k) + "\":{\"" + attachment + "\":{\"path\":\"" +
                    name("r", regionOfSlot(k)) + "\"}}";
            boneKeys += comma + "\"" + name("b", k) + "\":{\"rotate\":[{\"time\":1}]}";
            slotKeys += comma + "\"" + name("s", k) + "\":{\"color\":[{\"time\":2}]}";
        }
        return "{\"bones\":[" + bones + "],\"slots\":[" + slots + "],\"skins\":{\"default\":{" + skin +
               "}},\"events\":{\"hit\":{}},\"animations\":{\"all\":{\"bones\":{" + boneKeys +
               "},\"slots\":{" + slotKeys + "},\"events\":[{\"time\":3,\"name\":\"hit\"}]}}}";
    }
};

TEST_F(LargeSkeleton, EveryReferenceResolvesToTheFirstItemOfItsName)
{
    const std::string atlasData = atlasText();
    spAtlas* atlas = spAtlas_create(atlasData.data(), static_cast<int>(atlasData.size()), "", nullptr);
    ASSERT_NE(atlas, nullptr);
    spSkeletonJson* reader = spSkeletonJson_create(atlas);
    spSkeletonData* data = spSkeletonJson_readSkeletonData(reader, skeletonJson().c_str());
    ASSERT_NE(data, nullptr) << reader->error;
    ASSERT_EQ(data->bonesCount, kCount);
    ASSERT_EQ(data->slotsCount, kCount);

    EXPECT_EQ(spAtlas_findRegion(atlas, "r499")->index, 499);  // not 999, named the same
    for (int i = 1; i < kCount; ++i) {
        ASSERT_EQ(data->bones[i]->parent->index, firstOfName(parentOf(i))) << "bone " << i;
    }
    spSkeleton* skeleton = spSkeleton_create(data);
    for (int k = 0; k < kCount; ++k) {
        ASSERT_EQ(data->slots[k]->boneData->index, firstOfName(boneOfSlot(k))) << "slot " << k;
        ASSERT_EQ(skeleton->slots[k]->bone->data, data->slots[k]->boneData);
        // A slot that repeats a name has no attachments: the skin's entries for that name went
        // to the first slot of it.
        const int shown = firstOfName(k) == k ? k : -1;
        const spAttachment* attachment = skeleton->slots[k]->attachment;
        if (shown < 0) {
            ASSERT_EQ(attachment, nullptr) << "slot " << k;
            attachment = spSkin_getAttachment(data->defaultSkin, firstOfName(k), ("a" + std::to_string(k)).c_str());
        }
        ASSERT_NE(attachment, nullptr) << "slot " << k;
        const auto* region = static_cast<const spAtlasRegion*>(
            reinterpret_cast<const spRegionAttachment*>(attachment)->rendererObject);
        ASSERT_EQ(region->index, firstOfName(regionOfSlot(k))) << "slot " << k;
    }
    ASSERT_EQ(data->animationsCount, 1);
    EXPECT_EQ(data->animations[0]->timelinesCount, 2 * kCount + 1);
    EXPECT_EQ(data->animations[0]->duration, 3.0f);

    spSkeleton_dispose(skeleton);
    spSkeletonData_dispose(data);
    spSkeletonJson_dispose(reader);
    spAtlas_dispose(atlas);
}

}  // namespace
