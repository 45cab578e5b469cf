/*
 * Sizes a scene to the window and anchors it bottom left.
 */
#include "2d/CCScene.h"

#include "base/CCDirector.h"

namespace cocos2d {

bool Scene::init()
{
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

}  // namespace cocos2d
