/*
 * Supplies small float geometry and colour structs with their arithmetic inline in the header.
 * Rect is built from Vec2 and Size, and Affine maps both points and rectangles, returning new
 * values and leaving its inputs alone. getNormalized and inverse test for a zero divisor and then
 * return a default value, so callers get no error signal from either.
 */
#pragma once
// Plain 2-D value types: points, sizes, rectangles, colours and affine transforms.
#include <cmath>
#include <cstdint>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
inline float degToRad(float d) { return d * kPi / 180.0f; }
inline float radToDeg(float r) { return r * 180.0f / kPi; }

// A point or an offset. Equality is exact on both floats, so two results that differ only by
// rounding are unequal.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Compared with a squared radius, this spares the square root: from (0, 0) to (3, 4) it gives
    // 25 where distance gives 5.
    constexpr float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // A zero vector has no direction and comes back as (0, 0) instead of being divided by zero;
    // (3, 4) becomes (0.6, 0.8).
    Vec2 getNormalized() const { float l = length(); return l > 0 ? Vec2{x / l, y / l} : Vec2{}; }
    void normalize() { *this = getNormalized(); }
    // Angle of the vector in degrees, counter-clockwise from +x.
    float angleDegrees() const { return radToDeg(std::atan2(y, x)); }
    // Only declared here: the type is still incomplete inside its own braces, so the constexpr
    // definition has to follow them. The other structs do the same with their constants.
    static const Vec2 ZERO;
};
inline constexpr Vec2 Vec2::ZERO{0, 0};
// Lets the scalar stand on the left; the member operator covers only v * s.
inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    static const Size ZERO;
};
inline constexpr Size Size::ZERO{0, 0};

// Rectangle as origin + size. Edges tolerate negative sizes.
struct Rect {
    // With a negative size this is the far corner, so edges must come from the getters: x 10 with
    // width -4 gives getMinX 6 and getMaxX 10.
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    float getMinX() const { return std::fmin(origin.x, origin.x + size.width); }
    float getMaxX() const { return std::fmax(origin.x, origin.x + size.width); }
    // Needs no min or max, since half the signed width leads to the centre either way: x 10 with
    // width -4 gives 8.
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMinY() const { return std::fmin(origin.y, origin.y + size.height); }
    float getMaxY() const { return std::fmax(origin.y, origin.y + size.height); }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    // Edges count as inside.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Two rectangles are apart when one ends strictly before the other begins on either axis, so a
    // shared edge still intersects.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // Touching counts as intersecting.
    bool intersectsCircle(const Vec2& center, float radius) const {
        // Clamping the centre to the edges gives the nearest point of the rectangle, which is the
        // centre itself when it lies inside. For a 10 by 10 box at the origin, centre (13, 14)
        // clamps to (10, 10); the squared distance is 9 + 16 = 25, so radius 5 just touches.
        float cx = std::fmax(getMinX(), std::fmin(center.x, getMaxX()));
        float cy = std::fmax(getMinY(), std::fmin(center.y, getMaxY()));
        float dx = center.x - cx, dy = center.y - cy;
        return dx * dx + dy * dy <= radius * radius;
    }
    // An empty rectangle is not skipped, because its origin still counts: uniting ZERO with a
    // rectangle at (5, 5) stretches the result back to (0, 0).
    Rect unionWith(const Rect& r) const {
        float x0 = std::fmin(getMinX(), r.getMinX()), y0 = std::fmin(getMinY(), r.getMinY());
        float x1 = std::fmax(getMaxX(), r.getMaxX()), y1 = std::fmax(getMaxY(), r.getMaxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Compares the stored fields, so the same area described from opposite corners is unequal.
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    static const Rect ZERO;
};
inline constexpr Rect Rect::ZERO{0, 0, 0, 0};

// Defaults to white, the neutral value when colours are multiplied channel by channel, as Node
// does down its tree.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

// The named constants have alpha 255, so BLACK is opaque black and not transparent.
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4B Color4B::RED{255, 0, 0, 255};
inline constexpr Color4B Color4B::GREEN{0, 255, 0, 255};
inline constexpr Color4B Color4B::BLUE{0, 0, 255, 255};
inline constexpr Color4B Color4B::YELLOW{255, 255, 0, 255};
inline constexpr Color4B Color4B::MAGENTA{255, 0, 255, 255};
inline constexpr Color4B Color4B::ORANGE{255, 127, 0, 255};
inline constexpr Color4B Color4B::GRAY{166, 166, 166, 255};

// Converted byte colours lie between 0 and 1, but values given directly are not clamped.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Explicit, so bytes do not turn into floats unnoticed. 255 becomes exactly 1 and 127 about
    // 0.498, so a converted Color4B::ORANGE is close to the ORANGE below but not identical.
    explicit constexpr Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    static const Color4F WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};
inline constexpr Color4F Color4F::WHITE{1, 1, 1, 1};
inline constexpr Color4F Color4F::BLACK{0, 0, 0, 1};
inline constexpr Color4F Color4F::RED{1, 0, 0, 1};
inline constexpr Color4F Color4F::GREEN{0, 1, 0, 1};
inline constexpr Color4F Color4F::BLUE{0, 0, 1, 1};
inline constexpr Color4F Color4F::YELLOW{1, 1, 0, 1};
inline constexpr Color4F Color4F::MAGENTA{1, 0, 1, 1};
inline constexpr Color4F Color4F::ORANGE{1, 0.5f, 0, 1};
inline constexpr Color4F Color4F::GRAY{0.65f, 0.65f, 0.65f, 1};

// 2-D affine transform: [a c tx; b d ty; 0 0 1]. Applies as p' = M * p.
struct Affine {
    // (a, b) is where the x axis lands and (c, d) where the y axis lands. The defaults form the
    // identity, and identity() as well as the failure case of inverse rely on that.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static constexpr Affine identity() { return {}; }
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o: apply o first, then this.
    Affine operator*(const Affine& o) const {
        // The translation of o passes through this linear part before tx and ty are added. Order
        // matters: a move by 10 times a scale by 2 sends x = 1 to 12, the reverse product sends it
        // to 22.
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        // A zero determinant means the plane is flattened, by a scale of 0 for example, and cannot
        // be restored; the identity is returned. The test is exact, so a tiny determinant still
        // divides.
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone through the inverted linear part: scale 2 with tx 10 gives ia
        // 0.5 and tx -5, which takes 16 back to 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Axis-aligned bounds of a rectangle after the transform.
    Rect applyRect(const Rect& r) const {
        // All four corners are needed, since rotation or skew can make a different corner the
        // extreme on each side. A 1 by 1 square turned by 45 degrees gets a box about 1.414 wide.
        Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                     apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) { x0 = std::fmin(x0, q.x); x1 = std::fmax(x1, q.x); y0 = std::fmin(y0, q.y); y1 = std::fmax(y1, q.y); }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace eng
