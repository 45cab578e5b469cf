/*
 * Plain value types for drawing: colours as bytes or floats, textured vertices, four-vertex quads
 * and blend factor pairs. Byte and float colours convert into each other through explicit
 * constructors, so a change of range is always spelled out at the call. The way to bytes runs each
 * channel through detail::unitToByte, which clamps and rounds.
 */
#pragma once
#include <cstdint>
#include "platform/CCPlatformMacros.h"
#include "math/Vec3.h"

// The GL types the engine's public structs use (the same typedefs as GL's own headers).
typedef unsigned int GLenum;
typedef unsigned int GLuint;
typedef int GLint;

NS_CC_BEGIN

struct Color4B;
struct Color4F;

struct Color3B {
    uint8_t r = 0, g = 0, b = 0;
    Color3B() = default;
    Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE;
};

struct Color4B {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    Color4B() = default;
    Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Only declared here because Color4F is still incomplete; the body follows once both types are
    // known.
    explicit Color4B(const Color4F& color);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK, RED, GREEN, BLUE;
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    Color4F() = default;
    Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Dividing by 255 maps 0 to 0.0 and 255 to 1.0. A channel of 51 becomes about 0.2, and
    // converting back rounds to 51 again.
    explicit Color4F(const Color4B& color)
        : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }
    static const Color4F WHITE, BLACK, RED, GREEN, BLUE;
};

namespace detail {
inline uint8_t unitToByte(float v)
{
    // Written as a negated test because NaN fails every comparison; v <= 0.0f would let it through
    // to the cast.
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}
}  // namespace detail

inline Color4B::Color4B(const Color4F& c)
    : r(detail::unitToByte(c.r)), g(detail::unitToByte(c.g)), b(detail::unitToByte(c.b)), a(detail::unitToByte(c.a)) {}

// A texture coordinate: u across, v down from the texture's first (top) row.
struct Tex2F {
    float u = 0.0f, v = 0.0f;
    Tex2F() = default;
    Tex2F(float uu, float vv) : u(uu), v(vv) {}
    bool operator==(const Tex2F& o) const { return u == o.u && v == o.v; }
};

// With 4-byte floats the members sit at offsets 0, 12 and 16, 24 bytes in all, so reordering them
// changes the layout for anything that reads vertices by offset.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

// The engine's quad layout: top left, bottom left, top right, bottom right.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

// There are no default values here, so a local BlendFunc declared without an initializer holds
// indeterminate factors.
struct BlendFunc {
    GLenum src;
    GLenum dst;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;                  // GL_ONE, GL_ZERO
    static const BlendFunc ALPHA_PREMULTIPLIED;      // GL_ONE, GL_ONE_MINUS_SRC_ALPHA
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA
    static const BlendFunc ADDITIVE;                 // GL_SRC_ALPHA, GL_ONE
};

NS_CC_END
