// QrNode's numbers and drawing: scale, content size, the drawing child and its rectangles, and
// the creations it refuses.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "2d/CCDrawNode.h"
#include "QrEncoder.h"
#include "QrNode.h"
#include "base/CCAutoreleasePool.h"

// Creates QrNodes with no window or scene and reads the results back: the node's scale and content
// size, its named DrawNode child, and the triangles recorded in that child. The drawing is checked
// from the vertex list alone, so the order in which modules and border strips are drawn counts as
// much as where they lie. A second encoding made directly with QrEncoder tells which modules must
// be black. Arguments that cannot be drawn must give a null node.
USING_NS_CC;

namespace {

class QrNodeTest : public ::testing::Test {
protected:
    // No main loop runs here to drain the autorelease pool, so the nodes a test created are let go
    // now.
    void TearDown() override { PoolManager::getInstance()->getCurrentPool()->clear(); }
};

// Null when the child is missing or is no DrawNode, so callers that expect a drawing check the
// result first.
DrawNode* drawingOf(QrNode* node)
{
    return dynamic_cast<DrawNode*>(node->getChildByName(qrNodeDrawNodeName));
}

// The largest corner coordinate of a drawing: its edge.
float drawingEdge(const DrawNode* drawing)
{
    // Starting from 0, a drawing without vertices gives 0, which no size case accepts.
    float edge = 0;
    for (const DrawNode::Vertex& v : drawing->getTriangleVertices()) {
        edge = std::max({edge, v.position.x, v.position.y});
    }
    return edge;
}

struct SizeCase {
    const char* name;
    std::string text;
    int size, pointSize, version;
    int symbolSize;
    // drawSize is (symbolSize + 2) * pointSize, the 2 being one quiet module on either side: (21 +
    // 2) * 5 = 115. scale is size / drawSize, and contentSize is their product in single
    // precision, so it can miss the requested size by a rounding step.
    float drawSize, scale, contentSize;
};

}  // namespace

TEST_F(QrNodeTest, ScaleContentSizeAndDrawingFollowTheSymbol)
{
    const SizeCase cases[] = {
        {"binding defaults", "hello", 200, 5, 0, 21, 115, 200.0f / 115.0f, 200},
        // 115 * (256 / 115) in single precision: 255.99998, so a save makes 255 pixels.
        {"size 256", "hello", 256, 5, 0, 21, 115, 256.0f / 115.0f, 255.99998f},
        {"version 5 forced", "hello", 100, 3, 5, 37, 117, 100.0f / 117.0f, 117.0f * (100.0f / 117.0f)},
        {"point size 1", "https://example.com/", 50, 1, 0, 25, 27, 50.0f / 27.0f, 27.0f * (50.0f / 27.0f)},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        QrNode* node = QrNode::createQrNode(c.text, c.size, c.pointSize, 0, c.version, true, -1);
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(node->getScaleY(), c.scale);
        // Compared exactly on purpose: EXPECT_FLOAT_EQ allows four float steps and would take 256
        // for 255.99998, although the two truncate to different pixel counts.
        EXPECT_EQ(node->getContentSize().width, c.contentSize);
        EXPECT_EQ(node->getContentSize().height, c.contentSize);
        ASSERT_EQ(node->getChildrenCount(), 1);
        DrawNode* drawing = drawingOf(node);
        ASSERT_NE(drawing, nullptr);
        // With y flipped and the child moved by half its size, drawing point (0, 0) lands at the
        // top left and (115, 115) at (57.5, -57.5). The symbol is thus centred on the node's
        // origin with row 0 on top.
        EXPECT_EQ(drawing->getPosition(), Vec2(-c.drawSize / 2, c.drawSize / 2));
        EXPECT_EQ(drawing->getScaleX(), 1.0f);
        EXPECT_EQ(drawing->getScaleY(), -1.0f);
        EXPECT_EQ(drawing->getLineWidth(), 2.0f);
        EXPECT_EQ(drawingEdge(drawing), c.drawSize);
        // n * n modules and four quiet-zone strips, two triangles each.
        EXPECT_EQ(drawing->getTriangleVertices().size(), size_t(6 * (c.symbolSize * c.symbolSize + 4)));
    }
}

TEST_F(QrNodeTest, DrawsBlackModulesOnWhiteInColumnOrderInsideAWhiteQuietZone)
{
    const std::string text = "ab\0cd";  // only "ab" is encoded: the text ends at its zero byte
    QrNode* node = QrNode::createQrNode(std::string(text.c_str(), 5), 200, 4, 1, 0, true, -1);
    ASSERT_NE(node, nullptr);
    QrEncoder expected;
    ASSERT_TRUE(expected.encodeData(1, 0, true, -1, "ab", 2));
    const int n = expected.symbolSize;
    const auto& vertices = drawingOf(node)->getTriangleVertices();
    ASSERT_EQ(vertices.size(), size_t(6 * (n * n + 4)));
    const Color4B black(0, 0, 0, 255), white(255, 255, 255, 255);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            // A rect takes six vertices and x is the outer loop, so with n = 21 module (2, 3)
            // starts at vertex 6 * (2 * 21 + 3) = 270. Vertices 0 and 2 of a rect are opposite
            // corners. The quiet zone shifts everything by one module: module (0, 0) spans (4, 4)
            // to (8, 8).
            const size_t first = size_t(6 * (x * n + y));
            ASSERT_EQ(vertices[first].position, Vec2((x + 1) * 4.0f, (y + 1) * 4.0f)) << x << "," << y;
            ASSERT_EQ(vertices[first + 2].position, Vec2((x + 2) * 4.0f, (y + 2) * 4.0f)) << x << "," << y;
            for (size_t v = first; v < first + 6; ++v) {
                ASSERT_EQ(vertices[v].color, expected.modules[x][y] ? black : white) << x << "," << y;
            }
        }
    }
    // The strips follow all the modules and overlap at the corners. For n = 21 the edge is 92, and
    // the far strips start at 88.
    const float edge = (n + 2) * 4.0f;
    const Vec2 strips[4][2] = {{{0, 0}, {edge, 4}}, {{0, 0}, {4, edge}}, {{edge - 4, 0}, {edge, edge}}, {{0, edge - 4}, {edge, edge}}};
    for (int s = 0; s < 4; ++s) {
        const size_t first = size_t(6 * (n * n + s));
        EXPECT_EQ(vertices[first].position, strips[s][0]) << "strip " << s;
        EXPECT_EQ(vertices[first + 2].position, strips[s][1]) << "strip " << s;
        EXPECT_EQ(vertices[first].color, white);
    }
}

TEST_F(QrNodeTest, RefusesWhatItCannotDraw)
{
    struct Refused {
        const char* name;
        std::string text;
        int size, pointSize, version;
        bool autoExtent;
    };
    // The rows vary a call that works: "hello", 200, 5, 0, true. In byte mode version 40 holds at
    // most 2953 bytes, so 3000 cannot fit, and version 1 at most 17, so 100 need the growth that
    // autoExtent false forbids.
    const Refused cases[] = {
        {"empty text", "", 200, 5, 0, true},
        {"text starting with a zero byte", std::string("\0abc", 4), 200, 5, 0, true},
        {"too long for version 40", std::string(3000, 'a'), 200, 5, 0, true},
        {"version too small without autoExtent", std::string(100, 'a'), 200, 5, 1, false},
        {"size 0", "hello", 0, 5, 0, true},
        {"negative size", "hello", -200, 5, 0, true},
        {"point size 0", "hello", 200, 0, 0, true},
        {"negative point size", "hello", 200, -5, 0, true},
        // (21 + 2) * pointSize must fit an int.
        {"drawing size beyond an int", "hello", 200, INT_MAX / 23 + 1, 0, true},
    };
    for (const Refused& c : cases) {
        EXPECT_EQ(QrNode::createQrNode(c.text, c.size, c.pointSize, 0, c.version, c.autoExtent, -1), nullptr)
            << c.name;
    }
    // INT_MAX / 23 is 93368854, and 23 times that is 2147483642, just within an int; one more
    // point gives 2147483665, the case refused above.
    EXPECT_NE(QrNode::createQrNode("hello", 200, INT_MAX / 23, 0, 0, true, -1), nullptr) << "largest point size";
}
