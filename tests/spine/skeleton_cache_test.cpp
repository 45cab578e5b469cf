// The skeleton runtime, its nodes on screen and the skeleton-data cache of SkeletonAnimation:
// real files, real textures, a real window under Xvfb.
#include <gtest/gtest.h>

#include "cocos2d/test_seams.h"
#include "skeleton_fixture.h"
#include "spine/spine-cocos2dx.h"

USING_NS_CC;
using namespace spinetest;
using spine::SkeletonAnimation;

namespace {

class SkeletonCache : public SkeletonFixture {};

// Where the hero's regions land with the skeleton's origin at (60, 50), in window pixels.
void expectHeroOnScreen(const swtest::Screenshot& shot)
{
    ASSERT_EQ(shot.width, 160);
    EXPECT_EQ(shot.at(60, 50), RED);    // the body, centred on the origin: x 52..68, y 42..58
    EXPECT_EQ(shot.at(55, 44), RED);
    EXPECT_EQ(shot.at(100, 60), BLUE);  // the hand stands at x 92..108, y 44..76
    EXPECT_EQ(shot.at(100, 73), BLUE);
    EXPECT_EQ(shot.at(94, 47), BLUE);
    EXPECT_EQ(shot.at(112, 60), BLACK);  // where an unturned hand would lie
    EXPECT_EQ(shot.at(60, 62), BLACK);
    EXPECT_EQ(shot.at(100, 80), BLACK);
}

TEST_F(SkeletonCache, ANodeFromTheCacheShowsItsRegionsInTheSetupPoseAndOutlivesItsEntry)
{
    const HeroFiles hero = writeHero(dir);
    SkeletonAnimation* node = SkeletonAnimation::createFromCache(hero.json, hero.atlas, 1.0f, false, "None");
    ASSERT_NE(node, nullptr);
    node->retain();
    node->setPosition(60, 50);
    Scene* scene = Scene::create();
    scene->addChild(node);
    runFrames(scene, 2);
    expectHeroOnScreen(screenshot());

    // The entry leaves the cache at once; the node keeps its data (AddressSanitizer watches).
    EXPECT_TRUE(SkeletonAnimation::removeSkDataWithKey(hero.atlas));
    EXPECT_FALSE(SkeletonAnimation::isExistCache(hero.atlas));
    EXPECT_NE(node->findAnimation("walk"), nullptr);
    runFrames(nullptr, 1);
    expectHeroOnScreen(screenshot());
    node->removeFromParent();
    node->release();
}

TEST_F(SkeletonCache, AnimationDurationsAreTheirLatestKeyTimes)
{
    const HeroFiles hero = writeHero(dir);
    SkeletonAnimation* node = SkeletonAnimation::createWithFile(hero.json, hero.atlas);
    ASSERT_NE(node, nullptr);
    const struct {
        const char* name;
        float duration;
    } cases[] = {{"walk", 1.25f}, {"idle", 2.0f}, {"empty", 0.0f}};
    for (const auto& c : cases) {
        const spAnimation* animation = node->findAnimation(c.name);
        ASSERT_NE(animation, nullptr) << c.name;
        EXPECT_FLOAT_EQ(animation->duration, c.duration) << c.name;
    }
    EXPECT_EQ(node->findAnimation("Walk"), nullptr);
    EXPECT_EQ(node->getSkeleton()->data->animationsCount, 3);
    EXPECT_EQ(node->getSkeleton()->data->animations[0]->timelinesCount, 2);
}

TEST_F(SkeletonCache, OneLoadPerAtlasPathSharedByEveryNode)
{
    const HeroFiles hero = writeHero(dir);
    spSkeletonData* data = SkeletonAnimation::addSkDataToCache(hero.json, hero.atlas, 1.0f, false, "first");
    ASSERT_NE(data, nullptr);
    // A hit looks at nothing but the atlas path.
    EXPECT_EQ(SkeletonAnimation::addSkDataToCache(dir.path() + "/missing.json", hero.atlas, 2.0f, true, "x"), data);

    SkeletonAnimation* a = SkeletonAnimation::createFromCache(hero.json, hero.atlas, 3.0f, true, "second");
    SkeletonAnimation* b = SkeletonAnimation::createFromCache(hero.json, hero.atlas, 1.0f, false, "third");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getSkeleton()->data, data);
    EXPECT_EQ(b->getSkeleton()->data, data);
    // The last hit set the type.
    EXPECT_EQ(SkeletonAnimation::removeSKDataWithType("second"), 0);
    EXPECT_EQ(SkeletonAnimation::removeSKDataWithType("third"), 1);
}

TEST_F(SkeletonCache, RemovalsByKeyTypeAndAll)
{
    const HeroFiles hero = writeHero(dir);
    const std::string atlases[] = {hero.atlas, dir.write("b.atlas", kHeroAtlas), dir.write("c.atlas", kHeroAtlas)};
    const char* types[] = {"battle", "town", "battle"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(SkeletonAnimation::addSkDataToCache(hero.json, atlases[i], 1.0f, false, types[i]), nullptr);
    }
    EXPECT_FALSE(SkeletonAnimation::removeSkDataWithKey(hero.json));  // the skeleton path is no key
    EXPECT_EQ(SkeletonAnimation::removeSKDataWithType("Battle"), 0);
    EXPECT_EQ(SkeletonAnimation::removeSKDataWithType("battle"), 2);
    EXPECT_FALSE(SkeletonAnimation::isExistCache(atlases[0]));
    EXPECT_TRUE(SkeletonAnimation::isExistCache(atlases[1]));
    EXPECT_FALSE(SkeletonAnimation::isExistCache(atlases[2]));
    EXPECT_TRUE(SkeletonAnimation::removeSkDataWithKey(atlases[1]));
    EXPECT_FALSE(SkeletonAnimation::removeSkDataWithKey(atlases[1]));

    ASSERT_NE(SkeletonAnimation::addSkDataToCache(hero.json, atlases[0], 1.0f, false, "None"), nullptr);
    SkeletonAnimation::removeAllSkData();
    EXPECT_FALSE(SkeletonAnimation::isExistCache(atlases[0]));
    SkeletonAnimation::removeAllSkData();  // empty: nothing to do
}

TEST_F(SkeletonCache, FailedLoadsReportTheirErrorAndCacheNothing)
{
    const HeroFiles hero = writeHero(dir);
    const std::string badJson = dir.write("bad.json", "{\"bones\": [{\"name\": \"a\", \"parent\": \"nobody\"}]}");
    const std::string notJson = dir.write("not.json", "{\"bones\": [");
    const std::string badAtlas = dir.write("bad.atlas", "hero.png\n  xy: 1, 2\n");
    const std::string noRegion = dir.write("noregion.json", "{\"slots\":[],\"bones\":[{\"name\":\"root\"}],"
                                           "\"skins\":[{\"name\":\"default\",\"attachments\":{}}]}");
    const struct {
        const char* name;
        std::string json, atlas;
        bool binary;
        std::string log;
    } cases[] = {
        {"no atlas", hero.json, dir.path() + "/none.atlas", false, "Error reading atlas file."},
        {"malformed atlas", hero.json, badAtlas, false, "Error reading atlas file."},
        {"no skeleton", dir.path() + "/none.json", hero.atlas, false,
         "Unable to read skeleton file: " + dir.path() + "/none.json"},
        {"unknown parent", badJson, hero.atlas, false, "Parent bone not found: nobody"},
        {"not JSON", notJson, hero.atlas, false, "Invalid skeleton JSON: Invalid value. at offset 11"},
        {"binary", hero.json, hero.atlas, true, "binary skeleton files are not supported"},
    };
    for (const auto& c : cases) {
        seams::LogCapture log;
        EXPECT_EQ(SkeletonAnimation::addSkDataToCache(c.json, c.atlas, 1.0f, c.binary, "None"), nullptr) << c.name;
        EXPECT_EQ(SkeletonAnimation::createFromCache(c.json, c.atlas, 1.0f, c.binary, "None"), nullptr) << c.name;
        EXPECT_FALSE(SkeletonAnimation::isExistCache(c.atlas)) << c.name;
        const std::vector<std::string> once = {"Assert failed: " + c.log};
        EXPECT_EQ(log.lines(), std::vector<std::string>({once[0], once[0]})) << c.name;
    }
    // Array-form skins load too.
    EXPECT_NE(SkeletonAnimation::addSkDataToCache(noRegion, hero.atlas, 1.0f, false, "None"), nullptr);
}

TEST_F(SkeletonCache, AnAtlasRegionTheSkinNamesMustExist)
{
    const HeroFiles hero = writeHero(dir);
    const std::string atlas = dir.write("onlyred.atlas", std::string(kHeroAtlas).substr(0, std::string(kHeroAtlas).find("blue")));
    seams::LogCapture log;
    EXPECT_EQ(SkeletonAnimation::addSkDataToCache(hero.json, atlas, 1.0f, false, "None"), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>({"Assert failed: Region not found: blue"}));
}

}  // namespace
