/*
 * Factories for the deprecated value and array wrappers. Each goes through createAutoreleased(),
 * which hands the new object's only reference to the current autorelease pool, so a caller that
 * wants to keep the object must retain it.
 */
#include <new>
#include <utility>

#include "deprecated/CCArray.h"
#include "deprecated/CCBool.h"
#include "deprecated/CCDouble.h"
#include "deprecated/CCString.h"

namespace cocos2d {

namespace {
// Yields null when the allocation fails, and the create() methods pass that on.
template <class T, class... Args>
T* createAutoreleased(Args&&... args)
{
    T* obj = new (std::nothrow) T(std::forward<Args>(args)...);
    if (obj) obj->autorelease();
    return obj;
}

// __Array's constructor is protected, as the engine's is.
class ArrayMaker : public __Array {};
}  // namespace

__String* __String::create(const std::string& str) { return createAutoreleased<__String>(str); }
__Bool* __Bool::create(bool v) { return createAutoreleased<__Bool>(v); }
__Double* __Double::create(double v) { return createAutoreleased<__Double>(v); }
__Array* __Array::create() { return createAutoreleased<ArrayMaker>(); }

}  // namespace cocos2d
