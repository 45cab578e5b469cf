/*
 * Three floats, zero by default, compared exactly; unlike Vec2 it has no arithmetic operators.
 */
#pragma once
#include "platform/CCPlatformMacros.h"

NS_CC_BEGIN

class Vec3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vec3() = default;
    Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}

    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
};

NS_CC_END
