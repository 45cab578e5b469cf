#pragma once
#include <vector>
#include "base/CCRef.h"

NS_CC_BEGIN

// Holds one reference of each autoreleased object until clear(); the director clears the
// current pool once per frame.
class AutoreleasePool {
public:
    AutoreleasePool();                          // pushes itself onto the pool manager's stack
    ~AutoreleasePool();                         // clears and pops itself

    void addObject(Ref* object);
    void clear();                               // releases every object once, in order added
    bool contains(Ref* object) const;

private:
    std::vector<Ref*> _managedObjects;
};

class PoolManager {
public:
    static PoolManager* getInstance();
    static void destroyInstance();

    AutoreleasePool* getCurrentPool() const;
    bool isObjectInPools(Ref* obj) const;

private:
    PoolManager();
    ~PoolManager();
    void push(AutoreleasePool* pool);
    void pop();

    std::vector<AutoreleasePool*> _releasePoolStack;
    friend class AutoreleasePool;
};

NS_CC_END
