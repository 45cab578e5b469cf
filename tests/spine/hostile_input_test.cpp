// Hostile skeletons and atlases, read by both attachment loaders, with no window: each is refused
// with its error (or read) and leaves nothing behind. The cases are inputs the fuzz targets found.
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

}  // namespace
