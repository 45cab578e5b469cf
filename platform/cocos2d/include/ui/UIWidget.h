#pragma once
// The base of the ui widgets: a node, here with nothing more than its create.

#include "2d/CCNode.h"

NS_CC_BEGIN
namespace ui {

class Widget : public Node {
public:
    CREATE_FUNC(Widget);
    bool init() override { return Node::init(); }

protected:
    Widget() = default;
};

}  // namespace ui
NS_CC_END
