#pragma once
#include "2d/CCNode.h"

NS_CC_BEGIN

// The root of what the director draws: as large as the window, anchored at its bottom left.
class Scene : public Node {
public:
    CREATE_FUNC(Scene);
    bool init() override;

protected:
    Scene() = default;
};

NS_CC_END
