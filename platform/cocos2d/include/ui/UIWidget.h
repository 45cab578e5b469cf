#pragma once
// The base of the ui widgets: a node, here with nothing more than its create and the kinds of
// texture source that widgets with images name.

#include "2d/CCNode.h"

NS_CC_BEGIN
namespace ui {

class Widget : public Node {
public:
    // An image by file name, or by the name of a frame in the sprite frame cache.
    enum class TextureResType { LOCAL = 0, PLIST = 1 };

    CREATE_FUNC(Widget);
    bool init() override { return Node::init(); }

protected:
    Widget() = default;
};

}  // namespace ui
NS_CC_END
