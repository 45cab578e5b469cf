// The renderer's Lua classes, as scripts call them, on a real GL context.
#include "renderer_fixture.h"

#include "LuaEngineModules.h"
#include "binding_lua.h"
#include "lua_call_table.h"

// Runs Lua chunks against the cocos2d-x bindings and checks what they return, the files they save
// and the texts they raise. The fixture opens the window first, writes one shared 4 x 2 sheet into
// its temp dir and then registers the classes in the test's own Lua state. Chunks check themselves
// with assert, so an empty error text means the whole chunk ran through. Images saved by a script
// are decoded on the C++ side after director frames have run.
USING_NS_CC;
using binding_test::BindingLua;
using rendertest::rgbaImage;

namespace {

class RendererLua : public rendertest::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // A skip in the base set-up only returns from that function; without this check writePng
        // would go through a window that may not exist.
        if (IsSkipped()) return;
        // Row-major, top row first: value 3 is the fully transparent pixel and value 4 starts the
        // lower row in opaque white. The save test below reads exactly these two back.
        writePng("sheet.png", rgbaImage(4, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0x00000000, 0xFFFFFFFF,
                                               0x10203040, 0x50607080, 0x90A0B0C0}));
        register_all_cocos2dx(lua.state());
    }
    void TearDown() override
    {
        // Runs while the window and its GL context still exist; the base TearDown destroys them.
        BindingLua::endFrame();
        WindowFixture::TearDown();
    }
    BindingLua lua;
};

TEST_F(RendererLua, ScriptsMakeAndTransformSpritesFramesTexturesAndImages)
{
    // In the last block the node sits at (5, 5) with scale 2, so its local point (1, 1) lands at 5
    // + 1 * 2 = 7 on both axes.
    EXPECT_EQ(lua.errorOf(R"(
        local s = cc.Sprite:create("sheet.png")
        assert(tolua.type(s) == "cc.Sprite")
        s:setScale(2); assert(s:getScale() == 2)
        s:setScale(-1, 3); assert(s:getScaleX() == -1 and s:getScaleY() == 3)
        s:setFlippedX(true); assert(s:isFlippedX() and not s:isFlippedY())
        s:setPosition(10, 20); s:setColor({r = 1, g = 2, b = 3}); s:setOpacity(128)
        local c = s:getColor(); assert(c.r == 1 and c.g == 2 and c.b == 3 and s:getOpacity() == 128)
        local t = s:getTexture()
        assert(tolua.type(t) == "cc.Texture2D" and t:getName() > 0)
        assert(t:getPixelsWide() == 4 and t:getPixelsHigh() == 2)
        assert(tolua.type(s:getSpriteFrame()) == "cc.SpriteFrame")

        local f = cc.SpriteFrame:create("sheet.png", {x = 1, y = 0, width = 2, height = 2})
        local fs = cc.Sprite:createWithSpriteFrame(f)
        assert(fs:getSpriteFrame() == f and fs:getContentSize().width == 2)
        assert(cc.Sprite:createWithSpriteFrame(nil) == nil)
        assert(cc.Sprite:create("no-such.png") == nil)

        local img = cc.Image:new()
        assert(tolua.type(img) == "cc.Image")
        assert(img:initWithImageFile("sheet.png"))
        assert(img:getWidth() == 4 and img:getHeight() == 2)
        assert(not cc.Image:new():initWithImageFile("no-such.png"))

        local n = cc.Node:create(); n:setPosition(5, 5); n:setScale(2)
        local w = n:convertToWorldSpace({x = 1, y = 1}); assert(w.x == 7 and w.y == 7)
        n:visit()
    )"), "");
}

TEST_F(RendererLua, RenderTexturesDrawAndSaveFromScripts)
{
    // "end" is a reserved word in Lua, so a script needs either endToLua or the indexed form
    // rt["end"](rt). Names that climb out with "../" or are absolute give false, not an error.
    EXPECT_EQ(lua.errorOf(R"(
        rt = cc.RenderTexture:create(4, 2)
        assert(tolua.type(rt) == "cc.RenderTexture")
        local s = cc.Sprite:create("sheet.png"); s:setAnchorPoint({x = 0, y = 0})
        rt:beginWithClear(0, 0, 0, 0); s:visit(); rt:endToLua()
        rt:begin(); rt["end"](rt)
        assert(tolua.type(rt:getSprite()) == "cc.Sprite")
        assert(rt:saveToFile("lua.png") == true)
        assert(rt:saveToFile("lua-rgb.png", false) == true)
        assert(rt:saveToFile("lua-format.png", 1, true) == true)
        assert(rt:saveToFile("../escape.png") == false)
        assert(rt:saveToFile("/abs.png", 1) == false)
    )"), "");
    // Render texture commands are queued and carried out when the director renders, so frames must
    // run before the files are decoded.
    runFrames(Scene::create(), 2);
    const std::string writable = FileUtils::getInstance()->getWritablePath();
    auto png = swtest::decodePngFile(writable + "lua.png");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->data[0], 0xFF);  // the top-left pixel of the image, upright
    // Byte 19 is the alpha of pixel 4, the first of the lower row.
    EXPECT_EQ(png->data[4 * 4 + 3], 0xFF);
    auto rgb = swtest::decodePngFile(writable + "lua-rgb.png");
    ASSERT_TRUE(rgb.has_value());
    EXPECT_EQ(rgb->data[3 * 4 + 3], 0xFF);  // transparent pixel without alpha
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(writable + "lua-format.png"));
}

TEST_F(RendererLua, WrongCallsRaiseTheEngineTexts)
{
    // Stack index 1 holds the class in a colon call, so the second argument is reported as 3. A
    // rect that fails conversion ends in the count text too, hence "2, was expecting 2".
    const binding_test::LuaCall calls[] = {
        {"createCount", "cc.Sprite:create(1, 2, 3)",
         "cc.Sprite:create has wrong number of arguments: 3, was expecting 2\n ", {}},
        {"frameOfNoRect", "cc.SpriteFrame:create('sheet.png', 5)",
         "cc.SpriteFrame:create has wrong number of arguments: 2, was expecting 2\n ",
         {binding_test::conversionLine("cc.SpriteFrame:create", 3, "number", "table")}},
        {"flipOnNil", "cc.Sprite.setFlippedX(nil, true)",
         "invalid 'cobj' in function 'lua_cocos2dx_Sprite_setFlippedX'", {}},
        {"scaleCount", "cc.Node:create():setScale()", "cc.Node:setScale has wrong number of arguments: 0, was expecting 1 \n",
         {}},
        {"saveName", "cc.RenderTexture:create(2, 2):saveToFile({})",
         "invalid arguments in function 'lua_cocos2dx_RenderTexture_saveToFile'",
         {binding_test::conversionLine("cc.RenderTexture:saveToFile", 2, "table", "string")}},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.name);
        binding_test::expectCall(lua, call);
    }
}

}  // namespace
