/*
 * An object array that forwards each call to a Vector<Ref*>, which also does the retaining.
 * Indexes are passed on unchecked, so callers keep them within the current count.
 */
#pragma once
#include "base/CCRef.h"
#include "base/CCVector.h"

NS_CC_BEGIN

// The engine's old array of objects; retains what it holds.
class __Array : public Ref {
public:
    static __Array* create();

    ssize_t count() const { return _data.size(); }
    Ref* getObjectAtIndex(ssize_t index) const { return _data.at(index); }
    // An empty array answers null here, so back() is never called without an element.
    Ref* getLastObject() const { return _data.empty() ? nullptr : _data.back(); }
    bool containsObject(Ref* object) const { return _data.contains(object); }
    void addObject(Ref* object) { _data.pushBack(object); }
    void insertObject(Ref* object, ssize_t index) { _data.insert(index, object); }
    void removeObject(Ref* object) { _data.eraseObject(object); }
    void removeObjectAtIndex(ssize_t index) { _data.erase(index); }
    void removeAllObjects() { _data.clear(); }

    const Vector<Ref*>& data() const { return _data; }

protected:
    __Array() = default;
    Vector<Ref*> _data;
};

NS_CC_END
