// QrNode::saveQrToFile on real GL under Xvfb: the PNG the engine writes on a later frame, read
// back module by module and by zbarimg, the path handed to the Lua function, and the refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QrEncoder.h"
#include "QrNode.h"
#include "lua_test_support.h"
#include "png_file.h"
#include "qr_images.h"
#include "qr_oracles.h"
#include "temp_dir.h"

namespace {

const char kText[] = "https://stonewake.example.com/qr?save=1";

class QrNodeSaveTest : public luatest::LuaEngineTest {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        view = cocos2d::GLViewImpl::createWithRect("qrnode save test", cocos2d::Rect(0, 0, 64, 64), 1.0f, false);
        ASSERT_NE(view, nullptr);
        cocos2d::Director::getInstance()->setOpenGLView(view);
        LuaEngineTest::SetUp();
        writable = folder.path() + "/writable/";
        cocos2d::FileUtils::getInstance()->setWritablePath(writable);
        ASSERT_EQ(run("weak = setmetatable({}, {__mode = 'v'})  saved = nil  calls = 0"), "");
    }

    void TearDown() override
    {
        if (view == nullptr) return;
        EXPECT_EQ(run("if node then node:release() end"), "");
        cocos2d::Director::getInstance()->end();
        cocos2d::Director::getInstance()->mainLoop();
        LuaEngineTest::TearDown();
    }

    // The global `node`, kept through the frames that drain the autorelease pool.
    std::string createNode(const std::string& arguments)
    {
        return run("if node then node:release() end  node = cc.QrNode:createQrNode(" + arguments + ")  node:retain()");
    }

    // Frames until the Lua function has run (at most `maxFrames`); the number of frames it took.
    int framesUntilSaved(int maxFrames = 10)
    {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            cocos2d::Director::getInstance()->mainLoop();
            if (globalNumber("calls") > 0) return frame;
        }
        return 0;
    }

    // Starts a save of `node` (a global) to `name`, the Lua function returning `returns`;
    // `extra` is Lua text for values passed after the function.
    std::string save(const std::string& name, const std::string& returns = "", const std::string& extra = "")
    {
        return run("local f = function(path) saved = path  calls = calls + 1 " + returns + " end  weak[1] = f"
                   " started = node:saveQrToFile('" + name + "', f" + extra + ")");
    }

    bool functionReleased() { return run("collectgarbage() collectgarbage() assert(weak[1] == nil)").empty(); }

    cocos2d::GLViewImpl* view = nullptr;
    swtest::TempDir folder;
    std::string writable;
};

// How many module centres of the saved image disagree with the symbol. The drawing fills
// `drawn` pixels from the image's bottom left corner, the symbol's row 0 at its top.
int wrongModules(const swtest::Pixels& image, const QrEncoder& symbol, double drawn)
{
    const int n = symbol.symbolSize;
    const double module = drawn / (n + 2);
    const double top = image.height - drawn;
    int wrong = 0;
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            const uint8_t* p = qrnodetest::pixelAt(image, static_cast<int>((x + 1.5) * module),
                                                   static_cast<int>(top + (y + 1.5) * module));
            const bool dark = p[0] < 128 && p[3] == 255;
            wrong += dark != (symbol.modules[x][y] == 1);
        }
    }
    return wrong;
}

}  // namespace

TEST_F(QrNodeSaveTest, SavesThePngOnALaterFrameAndHandsItsPathToTheFunctionOnce)
{
    struct SaveCase {
        const char* name;
        const char* text;
        int size, pointSize;
        float contentSize;  // 0: as created
        int imageSize;
    };
    const SaveCase cases[] = {
        {"binding defaults", kText, 200, 5, 0, 200},
        {"version 1, size 256: content 255.99998", "hello", 256, 5, 0, 255},
        {"content larger than the drawing", kText, 200, 4, 260, 260},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(run("calls = 0  saved = nil"), "");
        ASSERT_EQ(createNode("'" + std::string(c.text) + "', " + std::to_string(c.size) + ", " + std::to_string(c.pointSize)), "");
        if (c.contentSize > 0) {
            ASSERT_EQ(run("node:setContentSize({width = " + std::to_string(c.contentSize) +
                          ", height = " + std::to_string(c.contentSize) + "})"),
                      "");
        }
        const std::string name = std::string("qr-") + std::to_string(c.size) + ".png";
        ASSERT_EQ(save(name), "");
        EXPECT_EQ(run("assert(started == true)"), "");
        EXPECT_EQ(globalNumber("calls"), 0) << "the save is written on a later frame";
        EXPECT_GT(framesUntilSaved(), 0);
        EXPECT_EQ(globalString("saved"), writable + name);
        for (int frame = 0; frame < 3; ++frame) cocos2d::Director::getInstance()->mainLoop();
        EXPECT_EQ(globalNumber("calls"), 1) << "called once";
        EXPECT_TRUE(functionReleased());

        const auto read = swtest::decodePngFile(writable + name);
        ASSERT_TRUE(read);
        const swtest::Pixels& image = *read;
        EXPECT_EQ(image.width, c.imageSize);
        EXPECT_EQ(image.height, c.imageSize);
        QrEncoder symbol;
        ASSERT_TRUE(symbol.encodeData(0, 0, true, -1, c.text, 0));
        EXPECT_EQ(wrongModules(image, symbol, c.size), 0);
        if (c.contentSize > c.size) {
            EXPECT_EQ(qrnodetest::pixelAt(image, image.width - 1, 0)[3], 0) << "beyond the drawing: transparent";
            EXPECT_EQ(qrnodetest::pixelAt(image, 0, image.height - 1)[3], 255) << "the drawing's corner: opaque";
        }
        EXPECT_EQ(qrtest::zbarDecode(folder.write("padded.png", swtest::encodePng(qrnodetest::onWhite(image, 40)))), c.text);
    }
}

TEST_F(QrNodeSaveTest, LogsWhenTheFunctionReturnsTrueOrANonZeroNumber)
{
    ASSERT_EQ(createNode("'hello'"), "");
    const struct {
        const char* returns;
        bool logged;
    } cases[] = {
        {"", false}, {"return false", false}, {"return 0", false}, {"return true", true}, {"return 3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returns);
        ASSERT_EQ(run("calls = 0"), "");
        cocos2d::seams::LogCapture log;
        ASSERT_EQ(save("logged.png", c.returns), "");
        ASSERT_GT(framesUntilSaved(), 0);
        EXPECT_EQ(log.contains("saveQrToFile-luacallback-handler-false:"), c.logged);
        EXPECT_TRUE(functionReleased());
    }
}

// A name without ".png" is written as a PNG under that name and reported; a ".jpg" name is
// refused at once; a file that cannot be written (the name is a folder) is never reported. The
// function is let go of every time.
TEST_F(QrNodeSaveTest, HandsOnlyAWrittenFileToTheFunction)
{
    ASSERT_EQ(createNode("'hello'"), "");
    ASSERT_EQ(save("qr42"), "");
    EXPECT_EQ(run("assert(started == true)"), "");
    EXPECT_GT(framesUntilSaved(), 0);
    EXPECT_EQ(globalString("saved"), writable + "qr42");
    const auto read = swtest::decodePngFile(writable + "qr42");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 200);
    EXPECT_TRUE(functionReleased());

    ASSERT_TRUE(cocos2d::FileUtils::getInstance()->createDirectory(writable + "taken"));
    for (const char* name : {"qr42.jpg", "taken"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(run("calls = 0"), "");
        ASSERT_EQ(save(name), "");
        EXPECT_EQ(run(std::string("assert(started == ") + (name[0] == 'q' ? "false" : "true") + ")"), "");
        EXPECT_EQ(framesUntilSaved(3), 0);
        EXPECT_TRUE(functionReleased());
    }
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(writable + "qr42.jpg"));
}

// The director ends before the save's frame: nothing is called, and the save lets go of the
// function and of its render texture (LeakSanitizer watches this run).
TEST_F(QrNodeSaveTest, ASaveDroppedWhenTheDirectorEndsKeepsNothing)
{
    ASSERT_EQ(createNode("'hello'"), "");
    ASSERT_EQ(save("late.png"), "");
    EXPECT_EQ(run("assert(started == true)"), "");
    cocos2d::Director::getInstance()->end();
    cocos2d::Director::getInstance()->mainLoop();
    EXPECT_EQ(globalNumber("calls"), 0);
    EXPECT_TRUE(functionReleased());
}

TEST_F(QrNodeSaveTest, RefusesNamesOutsideTheWritableFolderAndSizesNoTextureCanHave)
{
    ASSERT_EQ(createNode("'hello'"), "");
    const std::string outside = folder.path() + "/outside.png";
    const std::string refused[] = {
        outside, "../outside.png", "sub/../../outside.png", "..", "sub\\\\..\\\\..\\\\outside.png",
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        ASSERT_EQ(save(name), "");
        EXPECT_EQ(run("assert(started == false)"), "");
        EXPECT_TRUE(functionReleased());
    }
    for (const char* size : {"width = 0.5, height = 200", "width = 200, height = 0 / 0", "width = 1e30, height = 200"}) {
        SCOPED_TRACE(size);
        ASSERT_EQ(run(std::string("node:setContentSize({") + size + "})"), "");
        ASSERT_EQ(save("tiny.png"), "");
        EXPECT_EQ(run("assert(started == false)"), "");
        EXPECT_TRUE(functionReleased());
    }

    EXPECT_EQ(framesUntilSaved(3), 0);
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(outside));
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(writable + "tiny.png"));
    // Two dots inside a name are no ".." part.
    ASSERT_EQ(run("node:setContentSize({width = 50, height = 50})"), "");
    ASSERT_EQ(save("inner..name.png"), "");
    EXPECT_EQ(run("assert(started == true)"), "");
    EXPECT_GT(framesUntilSaved(), 0);
}

// Where a save does work, a value beyond the node, the name and the function still refuses it.
TEST_F(QrNodeSaveTest, AFourthValueRefusesASaveThatWouldWork)
{
    ASSERT_EQ(createNode("'hello'"), "");
    ASSERT_EQ(save("four.png", "", ", 1"), "");
    EXPECT_EQ(run("assert(started == false)"), "");
    EXPECT_TRUE(functionReleased());
    EXPECT_EQ(framesUntilSaved(3), 0);
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(writable + "four.png"));

    ASSERT_EQ(save("four.png"), "");
    EXPECT_EQ(run("assert(started == true)"), "");
    EXPECT_GT(framesUntilSaved(), 0);
    EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(writable + "four.png"));
}
