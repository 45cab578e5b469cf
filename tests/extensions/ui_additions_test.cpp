// The methods this build adds to cc.CSLoader, ccui.RichText and ccui.EditBox, from Lua: results,
// defaults and texts under pcall.
#include <gtest/gtest.h>

#include "cocostudio/ActionTimeline/CSLoader.h"
#include "lua_test_support.h"
#include "lua_tracking.h"
#include "temp_dir.h"
#include "ui/UIRichText.h"

namespace extensions_test {
namespace {

using cocos2d::ui::RichText;

// Gives each test a Lua state with three globals: loader, r (a rich text) and e (an edit box). The
// base class is set up first, because the chunk in SetUp runs on its engine, and torn down last,
// after the Lua code that releases the widgets.
class UiAdditions : public luatest::LuaEngineTest {
protected:
    void SetUp() override
    {
        luatest::LuaEngineTest::SetUp();
        // The temporary folder becomes the search path, so the bare name 'layout.csb' in the tests
        // resolves to the file written below.
        cocos2d::FileUtils::getInstance()->setSearchPaths({dir.path()});
        // The explicit length keeps the zero byte in the middle: 3 for "csb", 1 for the zero and 5
        // for "bytes" make 9. Without it the string would end after "csb".
        dir.write("layout.csb", std::string("csb\0bytes", 9));
        // create() hands out autoreleased widgets. The retain() calls keep r and e alive when the
        // pool is next cleared, and TearDown gives these references back.
        ASSERT_EQ(run("loader = cc.CSLoader:getInstance()"
                      " r = ccui.RichText:create() r:retain()"
                      " e = ccui.EditBox:create({width = 100, height = 20}) e:retain()"),
                  "");
    }

    void TearDown() override
    {
        run("r:release() e:release()");
        // The loader is a singleton and keeps the preloaded bytes, so it is destroyed here to stop
        // one test's files from turning up in the next.
        cocos2d::CSLoader::destroyInstance();
        luatest::LuaEngineTest::TearDown();
    }

    // The native widget behind the Lua global r, for checks on state that the test reads from C++
    // after a script has changed it.
    RichText* richText() { return globalObject<RichText>(L, "r"); }

    swtest::TempDir dir;
};

TEST_F(UiAdditions, PreLoadCsbKeepsTheBytesAndReturnsItsArgument)
{
    EXPECT_EQ(run("local v = loader:preLoadCsb('layout.csb') assert(v == 'layout.csb', tostring(v))"), "");
    const cocos2d::Data kept = cocos2d::CSLoader::getInstance()->getPreloadedCsb("layout.csb");
    // The size is passed along, so the comparison covers the part after the zero byte too.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kept.getBytes()), kept.getSize()), std::string("csb\0bytes", 9));

    // A number comes back as its text; a file that is not there is kept as nothing.
    EXPECT_EQ(run("local v = loader:preLoadCsb(12) assert(v == '12' and type(v) == 'string')"), "");
    EXPECT_TRUE(cocos2d::CSLoader::getInstance()->getPreloadedCsb("12").isNull());
}

// The first line holds 'ab' at size 20, 2 x 10 = 20 wide, and two wide characters of three UTF-8
// bytes each, 2 x 20 = 40 wide: 60 x 20 together. After the new line element, 'x\nxyz' at size 30
// adds two lines, 15 and 45 wide and 30 high each. The width stays 60 and the height becomes 20 +
// 30 + 30 = 80.
TEST_F(UiAdditions, RealSizeComesFromTheContent)
{
    // Narrow characters take half the font size, wide ones all of it; lines stack.
    EXPECT_EQ(run("assert(r:getRealSize().width == 0 and r:getRealSize().height == 0)"
                  " r:pushBackElement(ccui.RichElementText:create(1, {r = 255, g = 0, b = 0}, 255, 'ab', '', 20))"
                  " r:pushBackElement(ccui.RichElementText:create(2, {r = 0, g = 0, b = 0}, 255, '\xE4\xB8\xAD\xE6\x96\x87', '', 20))"
                  " local one = r:getRealSize() assert(one.width == 60 and one.height == 20, one.width .. 'x' .. one.height)"
                  " r:pushBackElement(ccui.RichElementNewLine:create(3, {r = 0, g = 0, b = 0}, 255))"
                  " r:pushBackElement(ccui.RichElementText:create(4, {r = 0, g = 0, b = 0}, 255, 'x\\nxyz', '', 30))"
                  " local two = r:getRealSize() assert(two.width == 60 and two.height == 80, two.width .. 'x' .. two.height)"
                  " assert(r:getRealSize() ~= two, 'a new table each call')"),
              "");
}

// What enableOutline and enableShadow hand to the widget, by the arguments given.
struct EffectCase {
    // Used as the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits and underscores.
    const char* name;
    const char* code;
    // Chooses what is checked: true compares the outline size, false the three shadow values. The
    // fields of the other group are not read, so a case may leave them empty.
    bool outline;
    // -1 is what the widget reports when the script gives a colour and no size.
    int outlineSize;
    cocos2d::Color4B shadowColour;
    cocos2d::Size shadowOffset;
    int blurRadius;
};

// gtest finds this function through the argument's namespace and shows the case by name in a
// failure, instead of dumping the bytes of the struct.
void PrintTo(const EffectCase& c, std::ostream* os)
{
    *os << c.name;
}

class UiEffects : public UiAdditions, public testing::WithParamInterface<EffectCase> {};

// Runs the case's script on r and then reads the native widget. The outline colour is written out
// here because both outline cases pass the same one.
TEST_P(UiEffects, Defaults)
{
    const EffectCase& c = GetParam();
    ASSERT_EQ(run(c.code), "");
    RichText* text = richText();
    EXPECT_EQ(text->isOutlineEnabled(), c.outline);
    if (c.outline) {
        EXPECT_EQ(text->getOutlineSize(), c.outlineSize);
        EXPECT_EQ(text->getOutlineColor(), cocos2d::Color4B(1, 2, 3, 4));
    } else {
        EXPECT_TRUE(text->isShadowEnabled());
        EXPECT_EQ(text->getShadowColor(), c.shadowColour);
        EXPECT_EQ(text->getShadowOffset().width, c.shadowOffset.width);
        EXPECT_EQ(text->getShadowOffset().height, c.shadowOffset.height);
        EXPECT_EQ(text->getShadowBlurRadius(), c.blurRadius);
    }
}

// Has to match the colour table {r = 1, g = 2, b = 3, a = 4} that the scripts below pass.
const cocos2d::Color4B kGiven(1, 2, 3, 4);

// Arguments replace the defaults from left to right. With none the shadow is black, offset by 2
// and -2, without blur; a colour alone keeps that offset, and colour and offset together keep the
// blur at 0. The outline size 3.9 arrives as 3, so the fraction is dropped and not rounded.
INSTANTIATE_TEST_SUITE_P(Effects, UiEffects, testing::Values(
    EffectCase{"OutlineColourAlone", "assert(rawequal(r:enableOutline({r = 1, g = 2, b = 3, a = 4}), r))", true, -1,
               {}, {}, 0},
    EffectCase{"OutlineWithSize", "r:enableOutline({r = 1, g = 2, b = 3, a = 4}, 3.9)", true, 3, {}, {}, 0},
    EffectCase{"ShadowWithoutArguments", "assert(rawequal(r:enableShadow(), r))", false, 0,
               cocos2d::Color4B::BLACK, cocos2d::Size(2, -2), 0},
    EffectCase{"ShadowColour", "r:enableShadow({r = 1, g = 2, b = 3, a = 4})", false, 0, kGiven,
               cocos2d::Size(2, -2), 0},
    EffectCase{"ShadowColourAndOffset", "r:enableShadow({r = 1, g = 2, b = 3, a = 4}, {width = 5, height = 6})",
               false, 0, kGiven, cocos2d::Size(5, 6), 0},
    EffectCase{"ShadowAllThree", "r:enableShadow({r = 1, g = 2, b = 3, a = 4}, {width = 5, height = 6}, 7)", false,
               0, kGiven, cocos2d::Size(5, 6), 7}),
    [](const testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

// The keyboard is opened first so that there is an input to end. The chained calls then run on a
// box that is no longer editing and must still return the box itself, not a new Lua wrapper, which
// is what rawequal checks.
TEST_F(UiAdditions, ForceEndEditingEndsTheInputAndReturnsTheBox)
{
    EXPECT_EQ(run("e:openKeyboard() assert(e:isEditing())"
                  " assert(rawequal(e:forceEndEditing(), e)) assert(not e:isEditing())"
                  " assert(rawequal(e:forceEndEditing():forceEndEditing(), e))"),
              "");
}

// The engine's forms with a background image (taken, not drawn) make the same box.
TEST_F(UiAdditions, EditBoxesAreCreatedWithOrWithoutABackgroundImage)
{
    // The fixture writes no "box.png", so creating the box must not depend on finding the image.
    // The three boxes differ in the third argument: left out, 0 and 1.
    EXPECT_EQ(run(R"(
        for _, box in ipairs({ccui.EditBox:create({width = 80, height = 24}, "box.png"),
                              ccui.EditBox:create({width = 80, height = 24}, "box.png", 0),
                              ccui.EditBox:create({width = 80, height = 24}, "box.png", 1)}) do
            assert(tolua.type(box) == "ccui.EditBox")
            local size = box:getContentSize()
            assert(size.width == 80 and size.height == 24)
            box:setText("typed")
            assert(box:getText() == "typed")
        end
    )"), "");
}

struct TextCase {
    const char* code;
    // The message without its position prefix, which the loop adds. Empty means that the code has
    // to run without an error.
    std::string error;
};

// Messages are compared whole, down to the blanks at their end: a wrong count on a method called
// on an object ends in a blank and a line break, while the static ccui.EditBox:create ends in a
// line break and a blank. The calls with a dot pass self by hand, to reach the answers for nil and
// for an object of another class.
TEST_F(UiAdditions, Texts)
{
    for (const TextCase& c : std::initializer_list<TextCase>{
             {"loader:preLoadCsb()", "cc.CSLoader:preLoadCsb has wrong number of arguments: 0, was expecting 1 \n"},
             {"loader:preLoadCsb({})", "invalid arguments in function 'lua_cocos2dx_csloader_CSLoader_preLoadCsb'"},
             {"cc.CSLoader.preLoadCsb(nil, 'a')", "invalid 'cobj' in function 'lua_cocos2dx_csloader_CSLoader_preLoadCsb'"},
             {"cc.CSLoader.preLoadCsb(r, 'a')",
              "error in function 'lua_cocos2dx_csloader_CSLoader_preLoadCsb'.\n     argument #1 is 'ccui.RichText'; "
              "'cc.CSLoader' expected.\n"},
             {"r:getRealSize(1)", "ccui.RichText:getRealSize has wrong number of arguments: 1, was expecting 0 \n"},
             {"r:enableOutline()", "ccui.RichText:enableOutline has wrong number of arguments: 0, was expecting 1 \n"},
             {"r:enableOutline({}, 1, 2)",
              "ccui.RichText:enableOutline has wrong number of arguments: 3, was expecting 1 \n"},
             {"r:enableOutline(5)", "invalid arguments in function 'lua_cocos2dx_ui_RichText_enableOutline'"},
             {"r:enableShadow({}, {}, 1, 2)",
              "ccui.RichText:enableShadow has wrong number of arguments: 4, was expecting 0 \n"},
             {"r:enableShadow({}, 5)", "invalid arguments in function 'lua_cocos2dx_ui_RichText_enableShadow'"},
             {"ccui.RichText.getRealSize(nil)", "invalid 'cobj' in function 'lua_cocos2dx_ui_RichText_getRealSize'"},
             {"ccui.EditBox:create()", "ccui.EditBox:create has wrong number of arguments: 0, was expecting 1\n "},
             {"ccui.EditBox:create({width = 1, height = 1}, 'box.png', {})",
              "ccui.EditBox:create has wrong number of arguments: 3, was expecting 1\n "},
             {"ccui.EditBox:create({width = 1, height = 1}, 'box.png', 0, 1)",
              "ccui.EditBox:create has wrong number of arguments: 4, was expecting 1\n "},
             {"e:forceEndEditing(1)", "ccui.EditBox:forceEndEditing has wrong number of arguments: 1, was expecting 0 \n"},
             {"ccui.EditBox.forceEndEditing(nil)", "invalid 'cobj' in function 'lua_cocos2dx_ui_EditBox_forceEndEditing'"},
             {"assert(e.setPosition and r.addChild, 'node methods through ccui.Widget')", ""}}) {
        EXPECT_EQ(run(c.code), c.error.empty() ? "" : "[string \"test\"]:1: " + c.error) << c.code;
    }
    // A failed call hands nothing to the widget.
    EXPECT_FALSE(richText()->isOutlineEnabled());
    // enableShadow({}, 5) passes a table first and a number where the offset belongs, so this also
    // shows that nothing is switched on before the later arguments have been read.
    EXPECT_FALSE(richText()->isShadowEnabled());
}

}  // namespace
}  // namespace extensions_test
