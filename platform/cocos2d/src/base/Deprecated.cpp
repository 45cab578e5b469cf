#include <new>
#include <utility>

#include "deprecated/CCArray.h"
#include "deprecated/CCBool.h"
#include "deprecated/CCDouble.h"
#include "deprecated/CCString.h"

namespace cocos2d {

namespace {
template <class T, class... Args>
T* createAutoreleased(Args&&... args)
{
    T* obj = new (std::nothrow) T(std::forward<Args>(args)...);
    if (obj) obj->autorelease();
    return obj;
}

class ArrayMaker : public __Array {
public:
    explicit ArrayMaker(ssize_t capacity) { _data.reserve(capacity); }
};
}  // namespace

__String* __String::create(const std::string& str) { return createAutoreleased<__String>(str); }
__Bool* __Bool::create(bool v) { return createAutoreleased<__Bool>(v); }
__Double* __Double::create(double v) { return createAutoreleased<__Double>(v); }
__Array* __Array::create() { return createAutoreleased<ArrayMaker>(ssize_t(0)); }
__Array* __Array::createWithCapacity(ssize_t capacity)
{
    return createAutoreleased<ArrayMaker>(capacity > 0 ? capacity : 0);
}

}  // namespace cocos2d
