#pragma once
#include <string>
#include "base/CCRef.h"

NS_CC_BEGIN

// The engine's boxed string, as script results come back in arrays.
class __String : public Ref {
public:
    static __String* create(const std::string& str);
    explicit __String(const std::string& str) : _string(str) {}

    const char* getCString() const { return _string.c_str(); }
    int length() const { return static_cast<int>(_string.length()); }
    bool isEqual(const __String* other) const { return other && other->_string == _string; }

    std::string _string;
};

NS_CC_END
