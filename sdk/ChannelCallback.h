#pragma once
// Completing a channel action: the callback runs before the action returns, when there is one.

#include "2d/CCActionInstant.h"

inline void completeAction(cocos2d::CallFunc* callback)
{
    if (callback != nullptr) callback->execute();
}
