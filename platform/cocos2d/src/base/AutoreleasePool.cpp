/*
 * Defers releases: a pool collects objects and drops one reference per entry when it is cleared or
 * destroyed. Pools put themselves on the manager's stack when constructed and take the top off
 * when destroyed, so they must go in reverse order of construction. The manager is created
 * together with a default pool, which is why getCurrentPool() can read the top without a check.
 */
#include "base/CCAutoreleasePool.h"

#include <algorithm>

#include "base/ccMacros.h"

namespace cocos2d {

AutoreleasePool::AutoreleasePool()
{
    _managedObjects.reserve(150);
    PoolManager::getInstance()->push(this);
}

AutoreleasePool::~AutoreleasePool()
{
    clear();
    PoolManager::getInstance()->pop();
}

// No check for duplicates: an object added twice is released twice.
void AutoreleasePool::addObject(Ref* object) { _managedObjects.push_back(object); }

void AutoreleasePool::clear()
{
    // Objects autoreleased while these are released land in the fresh list, for the next clear.
    std::vector<Ref*> releasing;
    releasing.swap(_managedObjects);
    for (Ref* obj : releasing) obj->release();
}

bool AutoreleasePool::contains(Ref* object) const
{
    return std::find(_managedObjects.begin(), _managedObjects.end(), object) != _managedObjects.end();
}

namespace {
PoolManager* s_poolManager = nullptr;
}

PoolManager* PoolManager::getInstance()
{
    if (!s_poolManager) {
        // The pointer must be set before the pool is built, because the pool's constructor calls
        // getInstance() again and would otherwise recurse without end.
        s_poolManager = new PoolManager();
        // The default pool; the director drains it once per frame.
        new AutoreleasePool();
    }
    return s_poolManager;
}

void PoolManager::destroyInstance()
{
    // Cleared only after the delete: the pools destroyed meanwhile call getInstance() to pop
    // themselves and must find this manager, not create another.
    delete s_poolManager;
    s_poolManager = nullptr;
}

PoolManager::PoolManager() { _releasePoolStack.reserve(10); }

PoolManager::~PoolManager()
{
    while (!_releasePoolStack.empty()) {
        AutoreleasePool* pool = _releasePoolStack.back();
        delete pool;  // pops itself
    }
}

AutoreleasePool* PoolManager::getCurrentPool() const { return _releasePoolStack.back(); }

bool PoolManager::isObjectInPools(Ref* obj) const
{
    for (const AutoreleasePool* pool : _releasePoolStack) {
        if (pool->contains(obj)) return true;
    }
    return false;
}

void PoolManager::push(AutoreleasePool* pool) { _releasePoolStack.push_back(pool); }

void PoolManager::pop()
{
    CCASSERT(!_releasePoolStack.empty(), "no autorelease pool to pop");
    if (!_releasePoolStack.empty()) _releasePoolStack.pop_back();
}

}  // namespace cocos2d
