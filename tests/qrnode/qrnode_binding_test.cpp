// cc.QrNode through the real Lua engine with the start-up modules registered: createQrNode's
// defaults, texts and failures, and saveQrToFile's refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "2d/CCDrawNode.h"
#include "QrEncoder.h"
#include "QrNode.h"
#include "lua_test_support.h"

using ::testing::HasSubstr;

namespace {

class QrNodeBindingTest : public luatest::LuaEngineTest {
protected:
    QrNode* global(const char* name)
    {
        lua_getglobal(L, name);
        auto* node = static_cast<QrNode*>(tolua_tousertype(L, -1, nullptr));
        lua_pop(L, 1);
        return node;
    }
};

// The module colours a node's drawing shows, column by column.
std::string drawnModules(QrNode* node)
{
    auto* drawing = dynamic_cast<cocos2d::DrawNode*>(node->getChildByName(qrNodeDrawNodeName));
    std::string modules;
    if (drawing == nullptr) return modules;
    const auto& vertices = drawing->getTriangleVertices();
    for (size_t v = 0; v + 6 * 4 < vertices.size(); v += 6) modules += vertices[v].color.r == 0 ? '1' : '0';
    return modules;
}

std::string encoderModules(const QrEncoder& encoder)
{
    std::string modules;
    for (int x = 0; x < encoder.symbolSize; ++x)
        for (int y = 0; y < encoder.symbolSize; ++y) modules += encoder.modules[x][y] ? '1' : '0';
    return modules;
}

}  // namespace

TEST_F(QrNodeBindingTest, CreateTakesItsSettingsInOrderWithTheirDefaults)
{
    struct Call {
        const char* lua;
        int size, pointSize, level, version;
        bool autoExtent;
        int mask;
        const char* encoded;
    };
    const Call calls[] = {
        {"cc.QrNode:createQrNode('hello')", 200, 5, 0, 0, true, -1, "hello"},
        {"cc.QrNode:createQrNode('hello', 90)", 90, 5, 0, 0, true, -1, "hello"},
        {"cc.QrNode:createQrNode('hello', 90, 3, 3, 4, false, 6)", 90, 3, 3, 4, false, 6, "hello"},
        {"cc.QrNode:createQrNode('hello', 90, 3, 2, 1, true, 2, 'ignored')", 90, 3, 2, 1, true, 2, "hello"},
        {"cc.QrNode:createQrNode(12345)", 200, 5, 0, 0, true, -1, "12345"},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.lua);
        ASSERT_EQ(run(std::string("node = ") + c.lua), "");
        QrNode* node = global("node");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(run("assert(tolua.type(node) == 'cc.QrNode')"), "");
        QrEncoder expected;
        ASSERT_TRUE(expected.encodeData(c.level, c.version, c.autoExtent, c.mask, c.encoded, 0));
        EXPECT_EQ(drawnModules(node), encoderModules(expected));
        const float drawSize = static_cast<float>((expected.symbolSize + 2) * c.pointSize);
        const float scale = static_cast<float>(c.size) / drawSize;
        EXPECT_FLOAT_EQ(node->getScaleX(), scale);
        EXPECT_EQ(node->getContentSize().width, drawSize * scale);
        EXPECT_EQ(node->getChildByName(qrNodeDrawNodeName)->getPosition().y, drawSize / 2);
    }
    // The scripts reach the drawing child by its name.
    EXPECT_EQ(run("local d = node:getChildByName('_@@_qr_node_name_@@_')"
                  " assert(d and tolua.type(d) == 'cc.DrawNode')"),
              "");
}

TEST_F(QrNodeBindingTest, CreateFailuresGiveNilNoValueOrTheArityError)
{
    EXPECT_THAT(run("cc.QrNode:createQrNode()"),
                HasSubstr("cc.QrNode:createQrNode has wrong number of arguments: 0, was expecting 1 at least \n"));
    struct Failure {
        const char* lua;
        int values;  // what the call returns: 0 (no value) or 1 (nil)
    };
    const Failure failures[] = {
        {"cc.QrNode.createQrNode()", 1},  // not even the class table: nil, no error
        {"cc.QrNode:createQrNode('')", 1},
        {"cc.QrNode:createQrNode('hello', 0)", 1},
        {"cc.QrNode:createQrNode('hello', 200, -1)", 1},
        {"cc.QrNode:createQrNode(string.rep('a', 3000))", 1},
        {"cc.QrNode:createQrNode('hello', 'big')", 0},
        {"cc.QrNode:createQrNode({})", 0},
        {"cc.QrNode:createQrNode('hello', 200, 5, 0, 0, 'yes')", 0},
        {"cc.QrNode:createQrNode('hello', 200, 5, 0, 0, true, {})", 0},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.lua);
        EXPECT_EQ(run(std::string("count = select('#', ") + f.lua +
                      ") first = (" + f.lua + ")"),
                  "");
        EXPECT_EQ(globalNumber("count"), f.values);
        EXPECT_EQ(run("assert(first == nil)"), "");
    }
    cocos2d::seams::LogCapture log;
    EXPECT_EQ(run("cc.QrNode:createQrNode('hello', 'big', {})"), "");
    // The first failed conversion ends the call: argument 4 is never looked at.
    EXPECT_TRUE(log.contains("cc.QrNode:createQrNode => content argument #3 is 'string'; 'number' expected."));
    EXPECT_FALSE(log.contains("argument #4"));
}

TEST_F(QrNodeBindingTest, ANodeReachedThroughItsBaseClassArrivesAsAQrNode)
{
    cocos2d::Node* parent = cocos2d::Node::create();
    QrNode* node = QrNode::createQrNode("hello", 200, 5, 0, 0, true, -1);
    ASSERT_NE(node, nullptr);
    node->setTag(7);
    parent->addChild(node);
    object_to_luaval<cocos2d::Node>(L, "cc.Node", parent);
    lua_setglobal(L, "parent");
    EXPECT_EQ(run("assert(tolua.type(parent:getChildByTag(7)) == 'cc.QrNode')"), "");
}

TEST_F(QrNodeBindingTest, SaveRefusesAWrongCallWithFalseAndKeepsNoFunction)
{
    ASSERT_EQ(run("node = cc.QrNode:createQrNode('hello')  weak = setmetatable({}, {__mode = 'v'})"), "");
    const char* calls[] = {
        "node:saveQrToFile('a.png')",
        "node:saveQrToFile('a.png', 5)",
        "node:saveQrToFile('a.png', f, 1)",
        "node:saveQrToFile({}, f)",
        "node:saveQrToFile(nil, f)",
        "cc.QrNode.saveQrToFile(nil, 'a.png', f)",
        "cc.QrNode.saveQrToFile({}, 'a.png', f)",
        "cc.QrNode.saveQrToFile(cc.Node:create(), 'a.png', f)",
        "cc.QrNode.saveQrToFile(cc.DrawNode:create(), 'a.png', f)",
    };
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        EXPECT_EQ(run(std::string("local f = function() end  weak[1] = f"
                                  " local r = ") + call + " assert(r == false, tostring(r))"),
                  "");
        EXPECT_EQ(run("collectgarbage() collectgarbage() assert(weak[1] == nil, 'the function is kept')"), "");
    }
}
