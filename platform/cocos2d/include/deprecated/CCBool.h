/*
 * Boxes a bool as a Ref; there is no setter.
 */
#pragma once
#include "base/CCRef.h"

NS_CC_BEGIN

class __Bool : public Ref {
public:
    static __Bool* create(bool v);
    explicit __Bool(bool v) : _value(v) {}
    bool getValue() const { return _value; }

private:
    bool _value;
};

NS_CC_END
