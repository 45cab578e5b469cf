// cc.ZBSpriteTiled, cc.ZbSpriteUtil and cc.ZBNative through the real Lua stack and start-up
// registration, on real GL: what the scripts get and the binding's texts under pcall.
#include <GL/glew.h>

#include <cstdint>
#include <memory>

#include "LuaBasicConversions.h"
#include "lua_test_support.h"
#include "renderer_fixture.h"

USING_NS_CC;
using rendertest::rgbaImage;

namespace {

// Gives each test a GL window and a started Lua engine, with mask.png ready to load. The window
// comes first; without one the test is skipped and the engine is never started.
class ToolkitBinding : public luatest::LuaEngineTest {
protected:
    void SetUp() override
    {
        window = std::make_unique<rendertest::TestWindow>("toolkit binding " + rendertest::currentTestName());
        // GTEST_SKIP returns from SetUp here, but gtest still calls TearDown.
        if (!window->open()) GTEST_SKIP() << "no X server to open a window on";
        LuaEngineTest::SetUp();
        // 2 x 2: opaque red, transparent; transparent, opaque white (top row first).
        window->writePng("mask.png", rgbaImage(2, 2, {0xFF0000FF, 0x00000000, 0x00000000, 0xFFFFFFFF}));
    }
    void TearDown() override
    {
        // The same condition as in SetUp: after a skip there is no engine to shut down.
        if (!window || !window->open()) return;
        window.reset();
        LuaEngineTest::TearDown();
    }

    // One line of Lua with the exact outcome expected. An empty error means that the code runs
    // through; otherwise it is the message without the position that Lua puts in front.
    struct Case {
        const char* code;
        std::string error;
        std::vector<std::string> log;
    };
    void expectCase(const Case& c)
    {
        seams::LogCapture capture;
        // Lua prefixes the chunk name and line number, so the code of a case must stay on one line
        // for ":1:" to match.
        EXPECT_EQ(run(c.code), c.error.empty() ? "" : "[string \"test\"]:1: " + c.error) << c.code;
        // The whole log is compared, so an extra line fails the case as much as a lacking one.
        EXPECT_EQ(capture.lines(), c.log) << c.code;
    }

    std::unique_ptr<rendertest::TestWindow> window;
};

TEST_F(ToolkitBinding, WhatTheScriptsGet)
{
    Node* native = Node::create();
    object_to_luaval<Node>(L, "cc.Node", native);
    lua_setglobal(L, "nativeNode");
    // Lua numbers are doubles, exact for integers up to 2^53, which leaves room for a user-space
    // address.
    lua_pushnumber(L, static_cast<double>(reinterpret_cast<std::intptr_t>(native)));
    lua_setglobal(L, "nativeAddress");

    // The calls count rows differently. isSelected has y up from the bottom: (0, 1) is the red top
    // left pixel, and (1.5, 0.5) truncates to the white bottom right one, whatever the flip and
    // opacity. getImageColorOfPos takes row = height - y, so y = 2 is the top row and y = 0 falls
    // outside, giving zeros. readPixel counts down from the image's top row, so (1, 1) is white
    // and (0, 0) red.
    EXPECT_EQ(run(R"(
        -- registered in the module's order, with their bases
        for _, name in ipairs({"ZBSpriteTiled", "ZbSpriteUtil", "ZBMapLoader", "ZBNative"}) do
            assert(type(cc[name]) == "table", name)
        end
        local id = cc.ZBNative:ref2long(nativeNode)
        assert(id == nativeAddress and id == cc.ZbSpriteUtil:getPoint(nativeNode))
        assert(id > 2^32)  -- the whole 64-bit address, not its low half

        local sprite = cc.Sprite:create("mask.png")
        assert(cc.ZbSpriteUtil:isSelected(sprite, {x = 0, y = 1}) == true)
        assert(cc.ZbSpriteUtil:isSelected(sprite, {x = 1, y = 1}) == false)
        sprite:setFlippedX(true); sprite:setScale(4); sprite:setOpacity(0)
        assert(cc.ZbSpriteUtil:isSelected(sprite, {x = 1.5, y = 0.5}) == true)

        local image = cc.Image:new(); assert(image:initWithImageFile("mask.png"))
        local c = cc.ZbSpriteUtil:getImageColorOfPos(image, {x = 0, y = 2})
        assert(c.r == 255 and c.g == 0 and c.b == 0 and c.a == 255)
        c = cc.ZbSpriteUtil:getImageColorOfPos(image, {x = 0, y = 0})
        assert(c.r == 0 and c.a == 0)

        local name = sprite:getTexture():getName()
        local p = cc.ZBNative:readPixel(name, 1, 1)
        assert(p.r == 255 and p.g == 255 and p.b == 255 and p.a == 255)
        p = cc.ZBNative:readPixel(tostring(name), "0", 0)  -- strings holding numbers convert
        assert(p.r == 255 and p.g == 0 and p.a == 255)

        local tiled = cc.ZBSpriteTiled:createWithSpriteFrame(sprite:getSpriteFrame())
        assert(tolua.type(tiled) == "cc.ZBSpriteTiled")
        tiled:setFlippedY(true)  -- a cc.Sprite
        assert(cc.ZbSpriteUtil:isSelected(tiled, {x = 1, y = 0}) == true)
    )"), "");
}

TEST_F(ToolkitBinding, NilObjectsAndTheTexts)
{
    // In a colon call the class table is argument 1, so the first value a script passes is
    // reported as argument 2.
    const std::string nilWarning = "Warning:  argument 2 is invalid native object(nullptr)";
    // Builds the line logged for an argument of the wrong type; the index counts the class table
    // as well.
    auto conversion = [](const std::string& text, int index, const char* given, const char* expected) {
        return "error:\n     " + text + " argument #" + std::to_string(index) + " is '" + given + "'; '" + expected +
               "' expected.\n";
    };
    // A nil object is only warned about and the call goes on to a zero, false or nil result, while
    // a wrong type or count raises an error. The count is checked before any conversion, so
    // isSelected(nil) logs no warning, and it leaves out the class table. Conversion does not stop
    // at the first failure: isSelected(5, 6) logs both arguments. In the dot call the 1 takes the
    // place of the class table, which is refused with nothing logged.
    const Case cases[] = {
        {"assert(cc.ZBNative:ref2long(nil) == 0)", "", {nilWarning}},
        {"assert(cc.ZbSpriteUtil:getPoint(nil) == 0)", "", {nilWarning}},
        {"assert(cc.ZbSpriteUtil:isSelected(nil, {x = 0, y = 0}) == false)", "", {nilWarning}},
        {"local c = cc.ZbSpriteUtil:getImageColorOfPos(nil, {x = 1, y = 1}); assert(c.a == 0 and c.r == 0)", "",
         {nilWarning}},
        {"assert(cc.ZBSpriteTiled:createWithSpriteFrame(nil) == nil)", "", {nilWarning}},
        {"cc.ZBNative:readPixel({}, 0, 0)", "invalid arguments in function 'lua_cocos2dx_customlib_ZBNative_readPixel'",
         {conversion("cc.ZBNative:readPixel", 2, "table", "number")}},
        {"cc.ZBNative.readPixel(1, 0, 0)",
         "error in function 'lua_cocos2dx_customlib_ZBNative_readPixel'.\n     argument #1 is 'number'; "
         "'cc.ZBNative' expected.\n",
         {}},
        {"cc.ZBNative:readPixel(1, 0)", "cc.ZBNative:readPixel has wrong number of arguments: 2, was expecting 3\n ", {}},
        {"cc.ZBNative:ref2long()", "cc.ZBNative:ref2long has wrong number of arguments: 0, was expecting 1\n ", {}},
        // The module's object and point conversions name no method.
        {"cc.ZbSpriteUtil:isSelected(5, 6)", "invalid arguments in function 'lua_cocos2dx_customlib_ZbSpriteUtil_isSelected'",
         {conversion("", 2, "number", "cc.Sprite"), conversion("", 3, "number", "table")}},
        {"cc.ZbSpriteUtil:getImageColorOfPos(cc.Node:create(), {})",
         "invalid arguments in function 'lua_cocos2dx_customlib_ZbSpriteUtil_getImageColorOfPos'",
         {conversion("", 2, "cc.Node", "cc.Image")}},
        {"cc.ZbSpriteUtil:getPoint(1)", "invalid arguments in function 'lua_cocos2dx_customlib_ZbSpriteUtil_getPoint'",
         {conversion("", 2, "number", "cc.Ref")}},
        {"cc.ZbSpriteUtil:isSelected(nil)", "cc.ZbSpriteUtil:isSelected has wrong number of arguments: 1, was expecting 2\n ",
         {}},
        {"cc.ZBSpriteTiled:createWithSpriteFrame(cc.Node:create())",
         "invalid arguments in function 'lua_cocos2dx_customlib_ZBSpriteTiled_createWithSpriteFrame'",
         {conversion("", 2, "cc.Node", "cc.SpriteFrame")}},
    };
    for (const Case& c : cases) expectCase(c);
}

}  // namespace
