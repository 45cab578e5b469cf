// The engine binding modules as scripts use them, and the object registry behind them.
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "LuaBasicConversions.h"
#include "cocos2d.h"
#include "lua_test_support.h"
#include "temp_dir.h"

using namespace luatest;
using ::testing::HasSubstr;

namespace {

using BindingsTest = LuaEngineTest;

void drainPool()
{
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST_F(BindingsTest, ALuaValueOfADestroyedObjectHoldsNoObject)
{
    ASSERT_EQ(run("node = cc.Node:create() node:setTag(7) assert(node:getTag() == 7)"
                  " assert(not tolua.isnull(node))"),
              "");
    drainPool();  // the autoreleased node is gone
    EXPECT_EQ(run("assert(tolua.isnull(node))"), "");
    EXPECT_THAT(run("node:getTag()"), HasSubstr("invalid 'cobj' in function 'lua_cocos2dx_Node_getTag'"));

    // A live object pushed again is the same Lua value; one pushed through its base type comes
    // under its own type.
    cocos2d::Scene* scene = cocos2d::Scene::create();
    object_to_luaval<cocos2d::Node>(L, "cc.Node", scene);
    object_to_luaval<cocos2d::Scene>(L, "cc.Scene", scene);
    EXPECT_TRUE(lua_rawequal(L, -1, -2));
    lua_setglobal(L, "scene");
    lua_settop(L, 0);
    EXPECT_EQ(run("assert(tolua.type(scene) == 'cc.Scene')"), "");
}

TEST_F(BindingsTest, ReceiversAndArgumentsAreChecked)
{
    EXPECT_THAT(run("cc.Node.getTag({})"),
                HasSubstr("error in function 'lua_cocos2dx_Node_getTag'.\n     argument #1 is 'table'; 'cc.Node' expected."));
    EXPECT_THAT(run("cc.Node:create():setTag()"),
                HasSubstr("cc.Node:setTag has wrong number of arguments: 0, was expecting 1 \n"));
    EXPECT_THAT(run("cc.Node.create(cc.Node, 1)"),
                HasSubstr("cc.Node:create has wrong number of arguments: 1, was expecting 0\n "));
    cocos2d::seams::LogCapture log;
    EXPECT_THAT(run("cc.Node:create():setTag({})"), HasSubstr("invalid arguments in function 'lua_cocos2dx_Node_setTag'"));
    EXPECT_TRUE(log.contains("error:\n     cc.Node:setTag argument #2 is 'table'; 'number' expected.\n"));
}

TEST_F(BindingsTest, NodesScenesAndTheDirector)
{
    EXPECT_EQ(run(R"lua(
        local scene = cc.Scene:create()
        local box = cc.DrawNode:create()
        box:drawSolidRect({x = 0, y = 0}, {x = 10, y = 20}, {r = 1, g = 0, b = 0, a = 1})
        box:setPosition(5, 6)
        box:setName('box')
        scene:addChild(box, 1, 9)
        assert(scene:getChildrenCount() == 1)
        assert(scene:getChildByTag(9) == box and scene:getChildByName('box') == box)
        assert(box:getParent() == scene)
        local x, y = box:getPosition()
        assert(x == 5 and y == 6)
        box:setContentSize({width = 3, height = 4})
        assert(box:getContentSize().height == 4)
        local director = cc.Director:getInstance()
        director:runWithScene(scene)
        director:setAnimationInterval(0.5)
        assert(director:getAnimationInterval() == 0.5)
        director:endToLua()
    )lua"),
              "");
    cocos2d::DrawNode* box = dynamic_cast<cocos2d::DrawNode*>(
        cocos2d::Director::getInstance()->getRunningScene() ? cocos2d::Director::getInstance()->getRunningScene()->getChildByName("box")
                                                            : nullptr);
    EXPECT_TRUE(cocos2d::Director::getInstance()->isEnding());
    if (box != nullptr) {
        const auto& vertices = box->getTriangleVertices();
        ASSERT_EQ(vertices.size(), 6u);  // one rectangle, two triangles
        EXPECT_EQ(vertices[2].position, cocos2d::Vec2(10, 20));
        EXPECT_EQ(vertices[0].color, cocos2d::Color4B(255, 0, 0, 255));
    }
}

TEST_F(BindingsTest, DrawNodesTakeADefaultLineWidth)
{
    ASSERT_EQ(run("plain = cc.DrawNode:create()  wide = cc.DrawNode:create(5.5)"), "");
    auto lineWidthOf = [this](const char* name) {
        lua_getglobal(L, name);
        auto* node = static_cast<cocos2d::DrawNode*>(tolua_tousertype(L, -1, nullptr));
        lua_pop(L, 1);
        return node ? node->getLineWidth() : -1.0f;
    };
    EXPECT_EQ(lineWidthOf("plain"), 2.0f);
    EXPECT_EQ(lineWidthOf("wide"), 5.5f);
    EXPECT_THAT(run("cc.DrawNode:create(1, 2)"),
                HasSubstr("cc.DrawNode:create has wrong number of arguments: 2, was expecting 0\n "));
}

TEST_F(BindingsTest, CallFuncRunsItsLuaFunctionAndReleasesItWithTheAction)
{
    ASSERT_EQ(run("calls = 0  weak = setmetatable({}, {__mode = 'v'})"
                  " local f = function() calls = calls + 1 end  weak[1] = f"
                  " action = cc.CallFunc:create(f)"
                  " failing = cc.CallFunc:create(function() error('inside the callback') end)"),
              "");
    lua_getglobal(L, "action");
    auto* action = static_cast<cocos2d::CallFunc*>(tolua_tousertype(L, -1, nullptr));
    lua_getglobal(L, "failing");
    auto* failing = static_cast<cocos2d::CallFunc*>(tolua_tousertype(L, -1, nullptr));
    lua_settop(L, 0);
    ASSERT_NE(action, nullptr);
    action->execute();
    action->execute();
    EXPECT_EQ(globalNumber("calls"), 2);

    cocos2d::seams::LogCapture log;
    failing->execute();  // logged, not thrown through native code
    EXPECT_TRUE(log.contains("inside the callback"));

    drainPool();
    EXPECT_EQ(run("collectgarbage() assert(weak[1] == nil, 'the handler was released')"), "");
}

TEST_F(BindingsTest, CustomEventsReachLuaListeners)
{
    ASSERT_EQ(run(R"lua(
        heard = {}
        local dispatcher = cc.Director:getInstance():getEventDispatcher()
        first = dispatcher:addCustomEventListener('WM_CLOSE', function(event) heard[#heard + 1] = 'a:' .. event:getEventName() end)
        second = cc.EventListenerCustom:create('WM_CLOSE', function(event) heard[#heard + 1] = 'b' end)
        dispatcher:addEventListenerWithFixedPriority(second, 2)
    )lua"),
              "");
    cocos2d::EventDispatcher* dispatcher = cocos2d::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchCustomEvent("WM_CLOSE");
    dispatcher->dispatchCustomEvent("OTHER");
    EXPECT_EQ(run("assert(#heard == 2 and heard[1] == 'a:WM_CLOSE' and heard[2] == 'b', table.concat(heard, ','))"
                  " cc.Director:getInstance():getEventDispatcher():removeEventListener(first)"
                  " cc.Director:getInstance():getEventDispatcher():dispatchCustomEvent('WM_CLOSE')"
                  " assert(#heard == 3 and heard[3] == 'b')"),
              "");
}

TEST_F(BindingsTest, FileUtilsAnswersScripts)
{
    swtest::TempDir dir;
    dir.write("res/hello.txt", "hello");
    cocos2d::FileUtils::getInstance()->setSearchPaths({dir.path()});
    lua_pushstring(L, dir.path().c_str());
    lua_setglobal(L, "root");
    EXPECT_EQ(run(R"lua(
        local files = cc.FileUtils:getInstance()
        assert(files:isFileExist('res/hello.txt'))
        assert(files:getStringFromFile('res/hello.txt') == 'hello')
        assert(files:fullPathForFilename('res/hello.txt') == root .. '/res/hello.txt')
        files:addSearchPath(root .. '/res', true)
        assert(files:getStringFromFile('hello.txt') == 'hello')
        assert(files:getSearchPaths()[1] == root .. '/res/')
        assert(files:isAbsolutePath('/x') and not files:isAbsolutePath('x'))
    )lua"),
              "");
}

TEST_F(BindingsTest, CryptoEncryptsAndDecryptsWithinItsStrings)
{
    EXPECT_EQ(run(R"lua(
        local text, key = 'some\0bytes', 'a key'
        local sealed = cc.Crypto:encryptXXTEA(text, #text, key, #key)
        assert(#sealed == 16 and sealed ~= text)
        assert(cc.Crypto:decryptXXTEA(sealed, #sealed, key, #key) == text)
        assert(cc.Crypto:decryptXXTEA(sealed, #sealed, 'other', 5) == nil)
        -- lengths past the strings are cut to them
        assert(cc.Crypto:decryptXXTEA(sealed, 1000, key, 1000) == text)
    )lua"),
              "");
}

TEST_F(BindingsTest, NumberConversionsAreDefinedForEveryNumber)
{
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {
        {3.9, 3},
        {-3.9, -3},
        {4294967296.0 + 5, 5},
        {2147483648.0, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {1e300, 0},
    };
    for (const Case& c : cases) {
        lua_pushnumber(L, c.value);
        int out = -1;
        EXPECT_TRUE(luaval_to_int32(L, -1, &out));
        EXPECT_EQ(out, c.expected) << c.value;
        lua_pop(L, 1);
    }
    lua_pushstring(L, "12");
    int fromText = 0;
    EXPECT_TRUE(luaval_to_int32(L, -1, &fromText));
    EXPECT_EQ(fromText, 12);
    lua_pushlstring(L, "a\0b", 3);
    std::string bytes;
    EXPECT_TRUE(luaval_to_std_string(L, -1, &bytes));
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    lua_settop(L, 0);
}

}  // namespace
