// The video layer in a real window under Xvfb, on videos that the ffmpeg tool makes: frames reach
// the texture (the window's pixels follow the video's colours), the end callback, seek, loop,
// and the Lua class with its texts under pcall.
#include <chrono>
#include <memory>
#include <thread>

#include "CCLuaEngine.h"
#include "LuaScriptHandlerMgr.h"
#include "VideoDecoder.h"
#include "extensions/CCVideoLayer.h"
#include "lua_module_register.h"
#include "lua_run_chunk.h"
#include "lua_tracking.h"
#include "renderer_fixture.h"
#include "test_videos.h"

USING_NS_CC;
using cocos2d::extension::CCVideoLayer;

namespace extensions_test {
namespace {

// 'R', 'G', 'B' for a clearly red, green or blue pixel, '?' otherwise.
char colourOf(uint32_t rgb)
{
    // The pixel is packed with red in the highest of the three colour bytes, then green, then
    // blue.
    const int r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    if (r > 180 && g < 80 && b < 80) return 'R';
    // ffmpeg's "green" is half bright, 128 of 255, so it needs a lower limit than red and blue.
    // The gaps between the limits leave room for what lossy encoding does to the colours.
    if (g > 100 && r < 80 && b < 80) return 'G';
    if (b > 180 && r < 80 && g < 80) return 'B';
    return '?';
}

// Gives each test a window, a Lua engine with the modules registered and a running scene, while
// the videos are made once for the whole suite. Tests put a layer in the middle of the window and
// judge playback by the colour of the centre pixel.
class VideoLayer : public rendertest::WindowFixture {
protected:
    static void SetUpTestSuite()
    {
        // The folder has to exist before redBlue() and shortGreen() are used, since both build
        // their paths from it.
        videos = std::make_unique<swtest::TempDir>();
        // Two colours of one second at 10 frames a second make 20 frames: red before second 1,
        // blue from there to second 2. The seek times and played seconds in the tests rest on
        // these numbers.
        ASSERT_TRUE(makeColourVideo(redBlue(), "red blue", 1.0, 64, 48, 10));
        ASSERT_TRUE(makeColourVideo(shortGreen(), "green", 0.4, 64, 48, 10));
    }
    static void TearDownTestSuite() { videos.reset(); }

    static std::string redBlue() { return videos->path() + "/red-blue.mp4"; }
    static std::string shortGreen() { return videos->path() + "/green.mp4"; }

    void SetUp() override
    {
        rendertest::WindowFixture::SetUp();
        // A skip in the base class does not leave this function by itself. Without the return the
        // engine would be set up for a test whose body is not going to run.
        if (IsSkipped()) return;
        LuaEngine* engine = LuaEngine::getInstance();
        ScriptEngineManager::getInstance()->setScriptEngine(engine);
        L = engine->getLuaStack()->getLuaState();
        lua_module_register(L);
        // Defines the Lua function track, which the end callback test uses to name its functions
        // and to ask later which were called or are still alive.
        ASSERT_EQ(run(kTrackingLua), "");
        scene = Scene::create();
        // One frame makes this the running scene. Later code counts on it: Lua adds its layer
        // through getRunningScene(), and runFrames(nullptr, n) goes on without naming a scene.
        runFrames(scene, 1);
    }

    void TearDown() override
    {
        // The pool is emptied while the script engine still exists, so objects that die here can
        // still give up their Lua functions. The window goes last, as it was set up first.
        PoolManager::getInstance()->getCurrentPool()->clear();
        ScriptEngineManager::destroyInstance();
        ScriptHandlerMgr::destroyInstance();
        rendertest::WindowFixture::TearDown();
    }

    std::string run(const std::string& code) { return luatest::runChunk(L, code, "test"); }

    // The layer in the middle of the window, covering most of it.
    CCVideoLayer* place(CCVideoLayer* layer)
    {
        layer->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        layer->setScale(2.0f);
        scene->addChild(layer);
        return layer;
    }

    // Reads the one pixel at the centre, where place() puts the layer, so a layer that was not
    // placed there cannot be judged with this.
    char shownColour() { return colourOf(screenshot().at(kWidth / 2, kHeight / 2)); }

    // Runs frames while `going` holds (at most 15 s), noting each change of the shown colour.
    template <class Going>
    std::string coloursWhile(Going going)
    {
        // Repeats are folded: R, R, R, B, B gives "RB". An unclear colour in between is kept as
        // '?' and makes the comparison fail.
        std::string seen;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // The loop relies on shownColour(), through screenshot(), to move the video on; nothing
        // else in it runs a frame. The deadline keeps a video that does not end from hanging the
        // suite.
        while (going() && std::chrono::steady_clock::now() < deadline) {
            const char colour = shownColour();
            if (seen.empty() || seen.back() != colour) seen += colour;
        }
        return seen;
    }

    static std::unique_ptr<swtest::TempDir> videos;
    lua_State* L = nullptr;
    Scene* scene = nullptr;
};

std::unique_ptr<swtest::TempDir> VideoLayer::videos;

// Follows one full run: the first frame is visible before playing, the colours come in order, the
// end is reported, and a second run starts from the beginning.
TEST_F(VideoLayer, FramesReachTheTextureAtTheVideosPaceAndTheEndIsCalledOnce)
{
    CCVideoLayer* layer = place(CCVideoLayer::create(redBlue().c_str()));
    int ends = 0;
    std::thread::id endThread;
    layer->setVideoEndCallback([&] {
        ++ends;
        // Noted here and compared below, because the callback has to arrive on the thread that
        // runs the frames.
        endThread = std::this_thread::get_id();
    });
    EXPECT_EQ(shownColour(), 'R');  // the first frame, before playing

    layer->playVideo();
    EXPECT_EQ(coloursWhile([&] { return layer->isPlaying(); }), "RB");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endThread, std::this_thread::get_id());
    // The last of the 20 frames begins at 1.9 seconds, so a finished run has played at least that
    // much.
    EXPECT_GE(layer->getPlayedSeconds(), 1.9);

    // Further frames after the end would show a callback that is repeated on each update.
    runFrames(nullptr, 5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shownColour(), 'B');  // the last frame stays

    // Played again from the start.
    layer->playVideo();
    EXPECT_EQ(shownColour(), 'R');
    layer->stopVideo();
    EXPECT_FALSE(layer->isPlaying());
}

TEST_F(VideoLayer, SeekShowsTheFrameAtThatSecond)
{
    CCVideoLayer* layer = place(CCVideoLayer::create(redBlue().c_str()));
    // Ten red frames cover the seconds 0 to 0.9, so second 1 is the first blue frame. Both seeks
    // are made on a layer that is not playing and must change the picture all the same.
    layer->seek(1);
    EXPECT_EQ(shownColour(), 'B');
    layer->seek(0);
    EXPECT_EQ(shownColour(), 'R');

    // Seeking while playing goes on from there.
    int ends = 0;
    layer->setVideoEndCallback([&] { ++ends; });
    layer->playVideo();
    // Comes right after playVideo(), with no frame in between, so no red is seen and the colours
    // are "B" and not "RB".
    layer->seek(1);
    EXPECT_EQ(coloursWhile([&] { return layer->isPlaying(); }), "B");
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoLayer, ALoopingVideoStartsOverAndNeverEnds)
{
    CCVideoLayer* layer = place(CCVideoLayer::create(redBlue().c_str()));
    int ends = 0;
    layer->setVideoEndCallback([&] { ++ends; });
    layer->playVideo(true);
    // One round lasts 2 seconds, so 2.6 lies in the red half of the second round: red to 1, blue
    // to 2, red again. The played seconds count on across rounds; a value that went back to 0
    // would not reach 2.6.
    EXPECT_EQ(coloursWhile([&] { return layer->getPlayedSeconds() < 2.6; }), "RBR");
    EXPECT_TRUE(layer->isPlaying());
    EXPECT_EQ(ends, 0);
    layer->stopVideo();
}

TEST_F(VideoLayer, TheLastEndFunctionIsCalledWithoutArgumentsAndTheEarlierIsReleased)
{
    // The path is handed over as a global, so it needs no quoting inside the Lua code.
    lua_pushstring(L, shortGreen().c_str());
    lua_setglobal(L, "path");
    ASSERT_EQ(run("layer = cc.CCVideoLayer:create(path) layer:retain()"
                  " cc.Director:getInstance():getRunningScene():addChild(layer)"
                  " layer:setVideoEndCallback(track('F'))"
                  " assert(rawequal(layer:setVideoEndCallback(track('G')), layer))"
                  " layer:playVideo()"),
              "");
    auto* layer = globalObject<CCVideoLayer>(L, "layer");
    ASSERT_NE(layer, nullptr);
    // Setting G has to drop the reference to F at once, while the layer is still alive.
    EXPECT_FALSE(isAlive(L, "F"));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (layer->isPlaying() && std::chrono::steady_clock::now() < deadline) runFrames(nullptr, 1);
    // One entry with empty brackets: G ran once and got no arguments, and F did not run.
    EXPECT_EQ(takeCalls(L), "G()");

    // One record, in the custom range.
    auto* handlers = ScriptHandlerMgr::getInstance();
    // Handlers are looked up by the object's address, so the layer is first converted to its Ref
    // base.
    Ref* owner = layer;
    EXPECT_NE(handlers->getObjectHandler(owner, ScriptHandlerMgr::HandlerType::EVENT_CUSTOM_BEGIN), 0);
    // Replacing F by G must not leave a second record further on in the range.
    EXPECT_EQ(handlers->getObjectHandler(owner, static_cast<ScriptHandlerMgr::HandlerType>(10001)), 0);

    // The layer's end takes the function along.
    ASSERT_EQ(run("layer:removeFromParent() layer:release() layer = nil"), "");
    // Gives up autorelease references that may still be pending, so the layer is gone before G is
    // checked.
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_FALSE(isAlive(L, "G"));
}

TEST_F(VideoLayer, PlayVideoOverloadsReachTheirNativeForm)
{
    lua_pushstring(L, redBlue().c_str());
    lua_setglobal(L, "path");
    ASSERT_EQ(run("layer = cc.CCVideoLayer:create(path) layer:retain()"), "");
    auto* layer = globalObject<CCVideoLayer>(L, "layer");
    ASSERT_NE(layer, nullptr);
    struct Row {
        const char* code;
        bool playing;
        bool looping;
    };
    // The rows run in order on one layer, so each starts from the state the row before it left.
    // Stopping keeps the looping flag of the last playVideo: true after playVideo(true), false
    // after playVideo(false). No argument and nil both mean no looping, even after a looping run.
    for (const Row& row : {Row{"layer:playVideo(true)", true, true}, Row{"layer:stopVideo()", false, true},
                           Row{"layer:playVideo(false)", true, false}, Row{"layer:stopVideo()", false, false},
                           Row{"layer:playVideo(true) layer:stopVideo() layer:playVideo()", true, false},
                           Row{"assert(rawequal(layer:stopVideo(), layer))", false, false},
                           Row{"layer:playVideo(nil)", true, false}}) {
        EXPECT_EQ(run(row.code), "") << row.code;
        EXPECT_EQ(layer->isPlaying(), row.playing) << row.code;
        EXPECT_EQ(layer->isLooping(), row.looping) << row.code;
    }
    ASSERT_EQ(run("layer:stopVideo() layer:release() layer = nil"), "");
}

TEST_F(VideoLayer, FilesThatAreNoVideoGiveNil)
{
    // Three ways to fail: a missing file, a file with text in it and a file of no bytes. The name
    // ends in .mp4 each time, so the content has to decide. Native code gets a null pointer and
    // Lua gets nil.
    const std::string text = dir().write("notes.mp4", "no video in here");
    const std::string empty = dir().write("empty.mp4", "");
    for (const std::string& path : {dir().path() + "/missing.mp4", text, empty}) {
        EXPECT_EQ(CCVideoLayer::create(path.c_str()), nullptr) << path;
        lua_pushstring(L, path.c_str());
        lua_setglobal(L, "path");
        EXPECT_EQ(run("assert(cc.CCVideoLayer:create(path) == nil)"), "") << path;
    }
}

// Frames past a side of the image limit, or past the pixel count, are refused when the file is
// opened, before any is decoded; a long side at the limit is fine.
TEST_F(VideoLayer, VideosOfFramesPastTheSizeLimitsGiveNil)
{
    // Makes sure that the second row below really is past the pixel count, since its height is
    // exactly at the side limit and would pass that check. The 64-bit factor keeps the product
    // from overflowing.
    static_assert(1040LL * Image::kMaxSide > cocos2d::extension::VideoDecoder::kMaxPixels, "past the pixel count");
    struct Row {
        int width, height;
        bool read;
    };
    // The first row has a side 16 past the limit, the second too many pixels, and the third a side
    // at the limit with a width of just 16.
    for (const Row& row : {Row{Image::kMaxSide + 16, 16, false}, Row{1040, Image::kMaxSide, false},
                           Row{16, Image::kMaxSide, true}}) {
        const std::string size = std::to_string(row.width) + "x" + std::to_string(row.height);
        const std::string path = dir().path() + "/" + size + ".mkv";
        ASSERT_TRUE(makeStillVideo(path, row.width, row.height)) << size;
        // Capturing covers the native create alone, so the log holds its message and not the one
        // from the Lua call further down.
        testing::internal::CaptureStdout();
        CCVideoLayer* layer = CCVideoLayer::create(path.c_str());
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(layer != nullptr, row.read) << size;
        // The message with path and size must be there for a refused file and absent for an
        // accepted one.
        EXPECT_EQ(log.find("the frames of " + path + " are too large (" + size + ")") != std::string::npos, !row.read)
            << log;
        lua_pushstring(L, path.c_str());
        lua_setglobal(L, "path");
        EXPECT_EQ(run(std::string("assert((cc.CCVideoLayer:create(path) ~= nil) == ") + (row.read ? "true)" : "false)")),
                  "")
            << size;
    }
}

// The binding texts under pcall.
TEST_F(VideoLayer, BindingTexts)
{
    lua_pushstring(L, redBlue().c_str());
    lua_setglobal(L, "path");
    ASSERT_EQ(run("layer = cc.CCVideoLayer:create(path) layer:retain()"), "");
    // Each row is a single line in the chunk "test", so its errors start with this position.
    const std::string at = "[string \"test\"]:1: ";
    struct Row {
        const char* code;
        std::string error;
    };
    // The layer from new() has no file opened, and playing, seeking and stopping it must still run
    // without an error. The remaining rows share one layer, so what an accepted call stores is
    // still there after the loop.
    for (const Row& row : std::initializer_list<Row>{
             {"local l = cc.CCVideoLayer:new() assert(tolua.type(l) == 'cc.CCVideoLayer')"
              " assert(l:getReferenceCount() == 1) l:playVideo() l:seek(3) l:stopVideo()", ""},
             {"cc.CCVideoLayer:new(1)", "cc.CCVideoLayer:CCVideoLayer has wrong number of arguments: 1, was expecting 0 \n"},
             {"cc.CCVideoLayer:create()", "cc.CCVideoLayer:create has wrong number of arguments: 0, was expecting 1\n "},
             {"cc.CCVideoLayer:create({})", "invalid arguments in function 'lua_cocos2dx_extension_CCVideoLayer_create'"},
             {"layer:playVideo(true, 1)", "cc.CCVideoLayer:playVideo has wrong number of arguments: 2, was expecting 0 \n"},
             {"layer:playVideo(1)", "invalid arguments in function 'lua_cocos2dx_extension_CCVideoLayer_playVideo'"},
             {"layer:seek()", "cc.CCVideoLayer:seek has wrong number of arguments: 0, was expecting 1 \n"},
             {"layer:seek('x')", "invalid arguments in function 'lua_cocos2dx_extension_CCVideoLayer_seek'"},
             {"layer:stopVideo(1)", "cc.CCVideoLayer:stopVideo has wrong number of arguments: 1, was expecting 0 \n"},
             {"assert(rawequal(layer:registerPlayScriptHandler(2.7), layer))", ""},
             {"layer:registerPlayScriptHandler(function() end)",
              "invalid arguments in function 'lua_cocos2dx_extension_CCVideoLayer_registerPlayScriptHandler'"},
             {"layer:setVideoEndCallback(5)",
              "error in function 'lua_cocos2dx_extension_CCVideoLayer_setVideoEndCallback'.\n     argument #2 is "
              "'number'; 'LUA_FUNCTION' expected.\n"},
             {"layer:setVideoEndCallback()",
              "cc.CCVideoLayer:setVideoEndCallback has wrong number of arguments: 0, was expecting 1 \n"},
             {"cc.CCVideoLayer.seek(nil, 1)", "invalid 'cobj' in function 'lua_cocos2dx_extension_CCVideoLayer_seek'"},
             {"assert(layer.setPosition ~= nil, 'the methods of cc.Sprite')", ""}}) {
        EXPECT_EQ(run(row.code), row.error.empty() ? "" : at + row.error) << row.code;
    }
    // 2.7 was stored as the whole number 2, and the later call with a function was refused without
    // changing it.
    EXPECT_EQ(globalObject<CCVideoLayer>(L, "layer")->getPlayScriptHandler(), 2);
    // A failed setVideoEndCallback left no record.
    Ref* owner = globalObject<CCVideoLayer>(L, "layer");
    EXPECT_EQ(ScriptHandlerMgr::getInstance()->getObjectHandler(owner, ScriptHandlerMgr::HandlerType::EVENT_CUSTOM_BEGIN),
              0);
    ASSERT_EQ(run("layer:release() layer = nil"), "");
}

}  // namespace
}  // namespace extensions_test
