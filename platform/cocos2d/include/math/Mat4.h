#pragma once
#include "math/Vec2.h"
#include "math/Vec3.h"

NS_CC_BEGIN

// A 4x4 matrix in GL's column-major order (m[12], m[13] hold the translation), as glLoadMatrixf
// takes it.
class Mat4 {
public:
    float m[16];

    Mat4();  // identity
    explicit Mat4(const float* columnMajor);

    Mat4 operator*(const Mat4& o) const;
    bool operator==(const Mat4& o) const;
    bool operator!=(const Mat4& o) const { return !(*this == o); }

    // The point (x, y, z, 1) through the matrix.
    void transformPoint(Vec3* point) const;
    Vec2 transformPoint(const Vec2& point) const;
    // The inverse, or identity when the matrix is singular.
    Mat4 getInversed() const;

    static Mat4 translation(float x, float y, float z);
    static const Mat4 IDENTITY;
};

NS_CC_END
