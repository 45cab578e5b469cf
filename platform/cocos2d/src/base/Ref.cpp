#include "base/CCRef.h"

#include <atomic>

#include "base/CCAutoreleasePool.h"
#include "base/CCScriptSupport.h"
#include "base/ccMacros.h"

namespace cocos2d {

namespace {
std::atomic<unsigned int> nextObjectID{0};
}

Ref::Ref() : _ID(++nextObjectID), _luaID(0), _referenceCount(1) {}

Ref::~Ref()
{
    // The script side may still hold a user datum for this object: let it forget it.
    if (ScriptEngineManager* manager = ScriptEngineManager::getInstanceIfAlive()) {
        if (ScriptEngineProtocol* engine = manager->getScriptEngine()) {
            engine->removeScriptObjectByObject(this);
        }
    }
}

void Ref::retain()
{
    CCASSERT(_referenceCount > 0, "reference count should be greater than 0");
    ++_referenceCount;
}

void Ref::release()
{
    CCASSERT(_referenceCount > 0, "reference count should be greater than 0");
    if (_referenceCount == 0) return;  // over-release: already gone or never counted
    --_referenceCount;
    if (_referenceCount == 0) delete this;
}

Ref* Ref::autorelease()
{
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    return this;
}

unsigned int Ref::getReferenceCount() const { return _referenceCount; }

}  // namespace cocos2d
