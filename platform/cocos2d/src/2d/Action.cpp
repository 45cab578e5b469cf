/*
 * Instant actions finish in one step: step() ignores the elapsed time and passes 1 to update(),
 * which CallFunc turns into a call of its stored function.
 */
#include <new>

#include "2d/CCActionInstant.h"

namespace cocos2d {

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
    // Calling an empty std::function would throw std::bad_function_call.
    if (_function) _function();
}

void CallFunc::update(float) { execute(); }

}  // namespace cocos2d
