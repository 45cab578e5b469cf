/*
 * Turns a text into a QR symbol and shows it as solid rectangles in a child DrawNode. Encoding
 * comes first, because the rectangles, the drawing's size and the node's scale all follow from the
 * encoder's symbolSize. The factory hands out a node only when every step of the initialisation
 * succeeds. drawQrCode reads just the encoder's result and the point size, so it can make further
 * drawings later, as saving does.
 */
#include "QrNode.h"

#include <climits>
#include <new>

#include "2d/CCDrawNode.h"

using namespace cocos2d;

const std::string qrNodeDrawNodeName = "_@@_qr_node_name_@@_";

QrNode* QrNode::createQrNode(const std::string& content, const int& size, const int& pointSize,
                             const int& level, const int& version, const bool& autoExtent,
                             const int& maskingNo)
{
    QrNode* node = new (std::nothrow) QrNode();
    if (node && node->initWithContent(content, size, pointSize, level, version, autoExtent, maskingNo)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

QrNode::~QrNode() = default;

bool QrNode::initWithContent(const std::string& content, const int& size, const int& pointSize,
                             const int& level, const int& version, const bool& autoExtent,
                             const int& maskingNo)
{
    _content = content;
    _pointSize = pointSize;
    _qrSize = size;
    if (_qrSize <= 0 || _pointSize <= 0) return false;
    // Length 0 makes the encoder stop at the first zero byte, even if _content goes on after it.
    if (!_encoder.encodeData(level, version, autoExtent, maskingNo, _content.c_str(), 0)) return false;
    // Every corner of the drawing, (symbolSize + 2) * pointSize included, must fit an int.
    if (_pointSize > INT_MAX / (_encoder.symbolSize + 2)) return false;

    DrawNode* drawing = drawQrCode();
    if (drawing == nullptr) return false;
    _drawSize = (_encoder.symbolSize + 2) * _pointSize;
    // With 21 modules, point size 10 and size 115, the drawing is 230 wide and the scale 0.5.
    _qrScale = static_cast<float>(_qrSize) / static_cast<float>(_drawSize);
    setScale(_qrScale);
    const float edge = static_cast<float>(_drawSize) * _qrScale;
    setContentSize(Size(edge, edge));
    addChild(drawing);
    drawing->setName(qrNodeDrawNodeName);
    // The flipped drawing reaches from 0 down to -_drawSize, so it moves up by half, but left by
    // half.
    drawing->setPosition(static_cast<float>(-_drawSize * 0.5), static_cast<float>(_drawSize * 0.5));
    return true;
}

DrawNode* QrNode::drawQrCode()
{
    DrawNode* drawing = DrawNode::create(2.0f);
    if (drawing == nullptr) return nullptr;
    const int p = _pointSize;
    const int n = _encoder.symbolSize;
    auto corner = [](int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)); };
    const Color4F black(0, 0, 0, 1);
    const Color4F white(1, 1, 1, 1);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            // The offset of one module leaves room for the quiet zone.
            drawing->drawSolidRect(corner((x + 1) * p, (y + 1) * p), corner((x + 2) * p, (y + 2) * p),
                                   _encoder.modules[x][y] == 1 ? black : white);
        }
    }
    const int edge = (n + 2) * p;
    drawing->drawSolidRect(corner(0, 0), corner(edge, p), white);
    drawing->drawSolidRect(corner(0, 0), corner(p, edge), white);
    drawing->drawSolidRect(corner((n + 1) * p, 0), corner(edge, edge), white);
    drawing->drawSolidRect(corner(0, (n + 1) * p), corner(edge, edge), white);
    // Row 0 is drawn lowest; the flip puts it on top.
    drawing->setScaleY(-1.0f);
    return drawing;
}
