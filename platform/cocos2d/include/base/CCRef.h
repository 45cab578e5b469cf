#pragma once
#include "platform/CCPlatformMacros.h"
#include "base/ccConfig.h"

NS_CC_BEGIN

class Ref;
typedef void (Ref::*SEL_CallFunc)();
typedef void (Ref::*SEL_CallFuncN)(class Node*);
typedef void (Ref::*SEL_SCHEDULE)(float);

#define CC_CALLFUNC_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_CallFunc>(&_SELECTOR)
#define CC_SCHEDULE_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_SCHEDULE>(&_SELECTOR)
#define schedule_selector(_SELECTOR) CC_SCHEDULE_SELECTOR(_SELECTOR)

// Reference-counted base of every engine object. A new object holds one reference; release
// of the last one deletes it. Counting is not atomic: engine objects belong to the main thread.
class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const;

    virtual ~Ref();

protected:
    Ref();

public:
    unsigned int _ID;  // a process-wide unique number, given at construction
    int _luaID;        // the Lua binding layer's reference id; 0 while the object has none

protected:
    unsigned int _referenceCount;

    friend class AutoreleasePool;
};

NS_CC_END
