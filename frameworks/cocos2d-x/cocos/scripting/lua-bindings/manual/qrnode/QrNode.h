#ifndef QRNODE_QRNODE_H
#define QRNODE_QRNODE_H

#include <string>

#include "2d/CCNode.h"
#include "QrEncoder.h"

namespace cocos2d {
class DrawNode;
class RenderTexture;
}  // namespace cocos2d

// The drawing child's name, by which scripts find it with getChildByName.
extern const std::string qrNodeDrawNodeName;

// A node that shows a QR code: one solid rectangle per module in a child DrawNode, a white quiet
// zone one module wide around the symbol, and a scale that makes the whole image _qrSize units
// wide in the parent. The drawing is centred on the node's origin.
class QrNode : public cocos2d::Node
{
public:
    // Null when the text cannot be encoded, a size or point size is not positive, or the drawing
    // would be larger than an int can measure.
    static QrNode* createQrNode(const std::string& content, const int& size, const int& pointSize,
                                const int& level, const int& version, const bool& autoExtent,
                                const int& maskingNo);

    bool initWithContent(const std::string& content, const int& size, const int& pointSize,
                         const int& level, const int& version, const bool& autoExtent,
                         const int& maskingNo);

    // A new, autoreleased drawing of the symbol: (symbolSize + 2) * pointSize on each side, the
    // symbol's row 0 at the top once the drawing's vertical scale of -1 applies.
    cocos2d::DrawNode* drawQrCode();

    // Renders the code at the node's current content size and saves it as an image named
    // `filename` under the writable path; when written, the Lua function kept under `handler` gets
    // the file's full path, on the main thread, and is then let go. False (and the function let go)
    // when the save does not start: no handler, a name that is absolute or has a ".." part, or a
    // content size that gives no texture (under one pixel, not a number, past an int).
    bool saveQrToFile(const std::string& filename, const int& handler);

    ~QrNode() override;

protected:
    QrNode() = default;

    int _pointSize = 0;
    int _qrSize = 0;
    float _qrScale = 1.0f;
    int _drawSize = 0;
    std::string _content;
    QrEncoder _encoder;
};

#endif
