// The skeleton runtime, its nodes on screen and the skeleton-data cache of SkeletonAnimation:
// real files, real textures, a real window under Xvfb.
#include <atomic>

#include <gtest/gtest.h>

#include "FileDataHook.h"
#include "cocos2d/test_seams.h"
#include "skeleton_fixture.h"
#include "spine/spine-cocos2dx.h"

USING_NS_CC;
using namespace spinetest;
using spine::SkeletonAnimation;

namespace {

// Adds nothing to the fixture but a suite name. SkeletonFixture empties the skeleton-data and file
// caches after each test, so the counts and lookups below start from nothing.
class SkeletonCache : public SkeletonFixture {};

// Where the hero's regions land with the skeleton's origin at (60, 50), in window pixels.
void expectHeroOnScreen(const swtest::Screenshot& shot)
{
    // A fatal failure here leaves only this helper, not the test that called it. The points below
    // mean something only at this window width.
    ASSERT_EQ(shot.width, 160);
    EXPECT_EQ(shot.at(60, 50), RED);    // the body, centred on the origin: x 52..68, y 42..58
    EXPECT_EQ(shot.at(55, 44), RED);
    // The arm bone is at (40, 10) from the root, so the hand is centred on (100, 60). Its 16 x 16
    // region is doubled by scaleX to 32 x 16, and the bone's 90 degrees stand it up as 16 x 32.
    EXPECT_EQ(shot.at(100, 60), BLUE);  // the hand stands at x 92..108, y 44..76
    EXPECT_EQ(shot.at(100, 73), BLUE);
    EXPECT_EQ(shot.at(94, 47), BLUE);
    // Without the rotation the hand would cover x 84..116, y 52..68, and this point would be blue.
    EXPECT_EQ(shot.at(112, 60), BLACK);  // where an unturned hand would lie
    EXPECT_EQ(shot.at(60, 62), BLACK);
    EXPECT_EQ(shot.at(100, 80), BLACK);
}

TEST_F(SkeletonCache, ANodeFromTheCacheShowsItsRegionsInTheSetupPoseAndOutlivesItsEntry)
{
    const HeroFiles hero = writeHero(dir());
    SkeletonAnimation* node = SkeletonAnimation::createFromCache(hero.json, hero.atlas, 1.0f, false, "None");
    ASSERT_NE(node, nullptr);
    // This reference is the test's own and is given back by the release at the end, so the node
    // stays valid after it leaves its parent.
    node->retain();
    node->setPosition(60, 50);
    Scene* scene = Scene::create();
    scene->addChild(node);
    runFrames(scene, 2);
    expectHeroOnScreen(screenshot());

    // The entry leaves the cache at once; the node keeps its data (AddressSanitizer watches).
    EXPECT_TRUE(SkeletonAnimation::removeSkDataWithKey(hero.atlas));
    EXPECT_FALSE(SkeletonAnimation::isExistCache(hero.atlas));
    // The lookup walks the skeleton data itself, so it touches the memory that the removed entry
    // shared with the node.
    EXPECT_NE(node->findAnimation("walk"), nullptr);
    runFrames(nullptr, 1);
    expectHeroOnScreen(screenshot());
    node->removeFromParent();
    node->release();
}

TEST_F(SkeletonCache, AnimationDurationsAreTheirLatestKeyTimes)
{
    const HeroFiles hero = writeHero(dir());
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
    // Animation names are matched with their case.
    EXPECT_EQ(node->findAnimation("Walk"), nullptr);
    EXPECT_EQ(node->getSkeleton()->data->animationsCount, 3);
    // Animations keep the order of the JSON, so index 0 is walk: one rotate timeline for the arm
    // and one attachment timeline for the hand.
    EXPECT_EQ(node->getSkeleton()->data->animations[0]->timelinesCount, 2);
}

TEST_F(SkeletonCache, OneLoadPerAtlasPathSharedByEveryNode)
{
    const HeroFiles hero = writeHero(dir());
    spSkeletonData* data = SkeletonAnimation::addSkDataToCache(hero.json, hero.atlas, 1.0f, false, "first");
    ASSERT_NE(data, nullptr);
    // A hit looks at nothing but the atlas path.
    EXPECT_EQ(SkeletonAnimation::addSkDataToCache(dir().path() + "/missing.json", hero.atlas, 2.0f, true, "x"), data);

    // Both calls hit the entry made above, so the scale of 3 and the binary flag have no effect.
    // Each call still makes a node of its own around the shared data.
    SkeletonAnimation* a = SkeletonAnimation::createFromCache(hero.json, hero.atlas, 3.0f, true, "second");
    SkeletonAnimation* b = SkeletonAnimation::createFromCache(hero.json, hero.atlas, 1.0f, false, "third");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getSkeleton()->data, data);
    EXPECT_EQ(b->getSkeleton()->data, data);
    // The last hit set the type.
    EXPECT_EQ(SkeletonAnimation::removeSKDataWithType("second"), 0);
    // An entry carries one type at a time: "first" became "second" and then "third". The count is
    // of entries, not of the two nodes using the data.
    EXPECT_EQ(SkeletonAnimation::removeSKDataWithType("third"), 1);
}

TEST_F(SkeletonCache, RemovalsByKeyTypeAndAll)
{
    const HeroFiles hero = writeHero(dir());
    // Three paths with the same atlas text make three entries, since the key is the path and not
    // the content.
    const std::string atlases[] = {hero.atlas, dir().write("b.atlas", kHeroAtlas), dir().write("c.atlas", kHeroAtlas)};
    const char* types[] = {"battle", "town", "battle"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(SkeletonAnimation::addSkDataToCache(hero.json, atlases[i], 1.0f, false, types[i]), nullptr);
    }
    EXPECT_FALSE(SkeletonAnimation::removeSkDataWithKey(hero.json));  // the skeleton path is no key
    EXPECT_EQ(SkeletonAnimation::removeSKDataWithType("Battle"), 0);
    // The return value is the number of entries removed, here those of atlases 0 and 2. The town
    // entry between them must survive.
    EXPECT_EQ(SkeletonAnimation::removeSKDataWithType("battle"), 2);
    EXPECT_FALSE(SkeletonAnimation::isExistCache(atlases[0]));
    EXPECT_TRUE(SkeletonAnimation::isExistCache(atlases[1]));
    EXPECT_FALSE(SkeletonAnimation::isExistCache(atlases[2]));
    EXPECT_TRUE(SkeletonAnimation::removeSkDataWithKey(atlases[1]));
    // The same key a second time finds nothing and reports false.
    EXPECT_FALSE(SkeletonAnimation::removeSkDataWithKey(atlases[1]));

    ASSERT_NE(SkeletonAnimation::addSkDataToCache(hero.json, atlases[0], 1.0f, false, "None"), nullptr);
    SkeletonAnimation::removeAllSkData();
    EXPECT_FALSE(SkeletonAnimation::isExistCache(atlases[0]));
    SkeletonAnimation::removeAllSkData();  // empty: nothing to do
}

TEST_F(SkeletonCache, FailedLoadsReportTheirErrorAndCacheNothing)
{
    const HeroFiles hero = writeHero(dir());
    const std::string badJson = dir().write("bad.json", "{\"bones\": [{\"name\": \"a\", \"parent\": \"nobody\"}]}");
    // The text is 11 characters long and stops inside the array, so the parser reports offset 11,
    // the point where it wanted a value.
    const std::string notJson = dir().write("not.json", "{\"bones\": [");
    const std::string badAtlas = dir().write("bad.atlas", "hero.png\n  xy: 1, 2\n");
    const std::string noRegion = dir().write("noregion.json", "{\"slots\":[],\"bones\":[{\"name\":\"root\"}],"
                                           "\"skins\":[{\"name\":\"default\",\"attachments\":{}}]}");
    // Each row spoils one input and keeps the others good, so the logged text can come from one
    // cause only. The binary row uses good files and is refused for its flag alone.
    const struct {
        const char* name;
        std::string json, atlas;
        bool binary;
        std::string log;
    } cases[] = {
        {"no atlas", hero.json, dir().path() + "/none.atlas", false, "Error reading atlas file."},
        {"malformed atlas", hero.json, badAtlas, false, "Error reading atlas file."},
        {"no skeleton", dir().path() + "/none.json", hero.atlas, false,
         "Unable to read skeleton file: " + dir().path() + "/none.json"},
        {"unknown parent", badJson, hero.atlas, false, "Parent bone not found: nobody"},
        {"not JSON", notJson, hero.atlas, false, "Invalid skeleton JSON: Invalid value. at offset 11"},
        {"binary", hero.json, hero.atlas, true, "binary skeleton files are not supported"},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps the messages of one case out of the next.
        seams::LogCapture log;
        EXPECT_EQ(SkeletonAnimation::addSkDataToCache(c.json, c.atlas, 1.0f, c.binary, "None"), nullptr) << c.name;
        EXPECT_EQ(SkeletonAnimation::createFromCache(c.json, c.atlas, 1.0f, c.binary, "None"), nullptr) << c.name;
        EXPECT_FALSE(SkeletonAnimation::isExistCache(c.atlas)) << c.name;
        const std::vector<std::string> once = {"Assert failed: " + c.log};
        // One line comes from addSkDataToCache and one from createFromCache. The second shows that
        // a failure is not remembered: the load is tried again and reports again.
        EXPECT_EQ(log.lines(), std::vector<std::string>({once[0], once[0]})) << c.name;
    }
    // Array-form skins load too.
    EXPECT_NE(SkeletonAnimation::addSkDataToCache(noRegion, hero.atlas, 1.0f, false, "None"), nullptr);
}

TEST_F(SkeletonCache, AnAtlasRegionTheSkinNamesMustExist)
{
    const HeroFiles hero = writeHero(dir());
    // Cutting the text at "blue" leaves the page and the red region whole, so the atlas itself
    // loads and the failure comes from the skin's blue attachment.
    const std::string atlas = dir().write("onlyred.atlas", std::string(kHeroAtlas).substr(0, std::string(kHeroAtlas).find("blue")));
    seams::LogCapture log;
    EXPECT_EQ(SkeletonAnimation::addSkDataToCache(hero.json, atlas, 1.0f, false, "None"), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>({"Assert failed: Region not found: blue"}));
}

// A region packed turned a quarter turn counter-clockwise (rotate: true, its size given
// unturned) on a page whose size comes from its image: a 16 x 8 bar, red on the left and blue on
// the right, stored as 8 x 16 with red below.
TEST_F(SkeletonCache, ARotatedRegionDrawsUprightAndAPageWithoutASizeTakesItsImages)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) pixels.push_back(y < 8 ? 0x0000FFFF : 0xFF0000FF);
    }
    dir().write("bar.png", swtest::encodePng(rendertest::rgbaImage(8, 16, pixels)));
    const std::string atlas = dir().write("bar.atlas",
                                        "bar.png\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\n"
                                        "bar\n  rotate: true\n  xy: 0, 0\n  size: 16, 8\n  orig: 16, 8\n"
                                        "  offset: 0, 0\n  index: -1\n");
    const std::string json = dir().write("bar.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "bar", "bone": "root", "attachment": "bar"}],
        "skins": [{"name": "default", "attachments": {"bar": {"bar": {"width": 32, "height": 16}}}}]})");
    // The atlas is first read on its own to check the parsed numbers. It is disposed of before the
    // node loads the same file for itself.
    spAtlas* loaded = spAtlas_createFromFile(atlas.c_str(), nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->pages->width, 8);
    EXPECT_EQ(loaded->pages->height, 16);
    const spAtlasRegion* region = spAtlas_findRegion(loaded, "bar");
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->degrees, 90);
    // The turned region takes 8 pixels across and 16 up the 8 x 16 page, so both far edges are 1.
    // With width and height not swapped they would be 16 / 8 = 2 and 8 / 16 = 0.5.
    EXPECT_FLOAT_EQ(region->u2, 1.0f);
    EXPECT_FLOAT_EQ(region->v2, 1.0f);
    spAtlas_dispose(loaded);

    SkeletonAnimation* node = SkeletonAnimation::createWithFile(json, atlas);
    ASSERT_NE(node, nullptr);
    node->setPosition(80, 60);  // drawn at x 64..96, y 52..68
    Scene* scene = Scene::create();
    scene->addChild(node);
    runFrames(scene, 2);
    const swtest::Screenshot shot = screenshot();
    // Two heights are sampled near each end. A bar drawn with its texture still turned would
    // change colour from bottom to top and fail one of each pair.
    EXPECT_EQ(shot.at(68, 56), RED);
    EXPECT_EQ(shot.at(68, 65), RED);
    EXPECT_EQ(shot.at(92, 56), BLUE);
    EXPECT_EQ(shot.at(92, 65), BLUE);
    // This point lies above the upright bar but inside one left standing, which would reach from y
    // 44 to 76.
    EXPECT_EQ(shot.at(80, 72), BLACK);
    EXPECT_EQ(shot.at(60, 60), BLACK);
}

// The counter outlives a test, so a test that uses it sets it to 0 first. The unnamed namespace
// keeps it apart from the counter of the same name in the file cache tests.
std::atomic<int> engineReads{0};

// Counts the read and then hands over to the program's own hook, so loads get the same bytes as
// without the counting.
cocos2d::Data countingHook(const std::string& path)
{
    ++engineReads;
    return fileUtilsGetDataHook(path);
}

// The atlas, its page and the skeleton file are each fetched once; after the file cache is
// emptied the nodes and data made from it go on, and the next load fetches again.
TEST_F(SkeletonCache, LoadsReadTheirFilesThroughTheFileCache)
{
    const HeroFiles hero = writeHero(dir());
    FileUtils::getInstance()->registFileUtilsGetDataFunc(countingHook);
    engineReads = 0;
    spine::SkeletonRenderer::preloadSpineCfg(hero.atlas, hero.json);
    EXPECT_EQ(engineReads, 2);
    SkeletonAnimation* cached = SkeletonAnimation::createFromCache(hero.json, hero.atlas, 1.0f, false, "None");
    // This node does not use the skeleton-data cache and loads the atlas and skeleton again, yet
    // adds no engine read: the bytes come from the file cache.
    SkeletonAnimation* own = SkeletonAnimation::createWithFile(hero.json, hero.atlas);
    ASSERT_TRUE(cached && own);
    EXPECT_EQ(engineReads, 3);  // only the page image was not preloaded

    spine::SkeletonRenderer::clearSpineCache();
    cached->setPosition(60, 50);
    Scene* scene = Scene::create();
    scene->addChild(cached);
    // Left at the origin, this node draws its hand at x 32..48, y -6..26, clear of the points that
    // expectHeroOnScreen samples.
    scene->addChild(own);
    runFrames(scene, 2);
    expectHeroOnScreen(screenshot());
    EXPECT_NE(SkeletonAnimation::createWithFile(hero.json, hero.atlas), nullptr);
    // The load after clearing fetches the atlas, the skeleton and the page again: 3 + 3.
    EXPECT_EQ(engineReads, 6);
    FileUtils::getInstance()->registFileUtilsGetDataFunc(nullptr);
}

}  // namespace
