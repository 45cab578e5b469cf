#include <new>

#include "2d/CCActionInstant.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"

namespace cocos2d {

Scene* Scene::create()
{
    auto* ret = new (std::nothrow) Scene();
    if (ret && ret->init()) {
        ret->autorelease();
        return ret;
    }
    delete ret;
    return nullptr;
}

bool Scene::init()
{
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

void ActionInstant::step(float) { update(1.0f); }

void ActionInstant::update(float) {}

CallFunc* CallFunc::create(const std::function<void()>& func)
{
    auto* ret = new (std::nothrow) CallFunc();
    if (ret && ret->initWithFunction(func)) {
        ret->autorelease();
        return ret;
    }
    delete ret;
    return nullptr;
}

bool CallFunc::initWithFunction(const std::function<void()>& func)
{
    _function = func;
    return true;
}

void CallFunc::execute()
{
    if (_function) _function();
}

void CallFunc::update(float) { execute(); }

CallFunc* CallFunc::clone() const
{
    auto* copy = new (std::nothrow) CallFunc();
    if (!copy) return nullptr;
    copy->initWithFunction(_function);
    copy->autorelease();
    return copy;
}

}  // namespace cocos2d
