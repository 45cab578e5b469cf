/*
 * Boxes a double as a Ref, with a getter but no setter.
 */
#pragma once
#include "base/CCRef.h"

NS_CC_BEGIN

class __Double : public Ref {
public:
    static __Double* create(double v);
    explicit __Double(double v) : _value(v) {}
    double getValue() const { return _value; }

private:
    double _value;
};

NS_CC_END
