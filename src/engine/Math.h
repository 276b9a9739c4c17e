/*
 * Supplies small plain-data types whose operators mostly return new values; the compound
 * assignments and the non-const index operators change an object in place. Mathf sits underneath:
 * the vector and colour interpolations defined here clamp their fraction through its Clamp01.
 * Vector2 and Vector3 convert into each other, implicitly only in the direction that loses
 * nothing. Equality differs by type: vectors and quaternions compare with a tolerance, while
 * colours and rectangles compare their fields exactly.
 */
#pragma once
// Value types of the scene math, all in single precision: 2D/3D/4D vectors, quaternions
// (x, y, z, w), colours (float RGBA and 32-bit), rectangles, a 4x4 matrix, and the usual
// helpers (clamp, lerp, approximately, move towards). Euler angles are in degrees; those read
// back from a rotation are normalised to [0, 360). Rotations from Euler angles apply z, then x,
// then y (the convention of the whole scene math).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    // PI / 180, and Rad2Deg is its reciprocal 180 / PI. The standard trigonometric functions take
    // radians, so degrees need this factor first.
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive float (about 1.4e-45), not the rounding step near 1. Adding it to an
    // ordinary value changes nothing, so it is no use as a general comparison tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The lower bound is tested first. A NaN fails both comparisons and comes back unchanged, so
    // clamping does not filter it out.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    // Keeps integers out of float, which cannot hold each whole number above 2^24. Arguments must
    // agree in type: one float with two ints is ambiguous between the overloads.
    static std::int32_t Clamp(std::int32_t v, std::int32_t lo, std::int32_t hi) {
        return v < lo ? lo : (v > hi ? hi : v);
    }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // Lerp(2, 10, 0.25) gives 2 + 8 * 0.25 = 4, and a t of 1.5 is held at 1 and gives 10. Use
    // LerpUnclamped where overshoot is wanted.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float v) {
        // The a != b test avoids a division by zero. A descending range works too: a = 10, b = 0,
        // v = 4 gives -6 / -10 = 0.6.
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    // Equal within a tolerance that scales with the magnitude of the operands.
    static bool Approximately(float a, float b) {
        // At 1000 the tolerance is 0.001. Near zero it shrinks with the operands, so 0 and 1e-7
        // are not equal (the tolerance is 1e-13). The Epsilon term keeps the right side above
        // zero, so that 0 equals 0 under the strict comparison.
        return std::fabs(b - a) <
               std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning target itself within the last step prevents overshoot and makes the arrival
        // exact: from 3 towards 10 by 4 gives 7, then 10. While the two differ, a negative
        // maxDelta moves away from the target.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Zero counts as positive and gives 1, so the result is never 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // Repeats t in [0, length).
    static float Repeat(float t, float length) {
        // Because floor rounds down rather than towards zero, negative input wraps upwards: -30
        // with length 360 gives -30 + 360 = 330. The clamp absorbs rounding errors. The length
        // must be positive; 0 gives NaN.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // A triangle wave: it climbs from 0 to length, then falls back, with period 2 * length. For
    // length 3, t = 4 gives 3 - |4 - 3| = 2, and t = 7 wraps to 1 and gives 1.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target) {
        // Wraps the difference to one positive turn, then takes the other way round when that is
        // shorter. From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which
        // becomes -20. Exactly opposite angles give +180.
        float d = Repeat(target - current, 360.0f);
        return d > 180.0f ? d - 360.0f : d;
    }
    // Here t is the fraction between from and to, not a value to be located between two edges. The
    // cubic 3t^2 - 2t^3 has zero slope at both ends: from 0 to 10 at t = 0.25 gives 1.5625,
    // against 2.5 for Lerp.
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
};

// Needed because a Vector2 constructor takes a Vector3 before that type is complete; its body
// follows once Vector3 is defined.
struct Vector3;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Explicit because it drops z. The opposite conversion is implicit and sets z to 0.
    inline explicit Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root where only comparisons matter; compare it with a squared distance, as
    // the equality operators do.
    float sqrMagnitude() const { return x * x + y * y; }
    // Lengths up to 1e-5 give the zero vector instead of dividing by almost nothing, so the result
    // is not always of length 1. A caller that needs a direction must handle zero.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    // There is no range check: index 0 is x and any other index is y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2{a.x - b.x, a.y - b.y}.magnitude();
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d{target.x - current.x, target.y - current.y};
        float m = d.magnitude();
        // The m == 0 test matters when maxDelta is negative: the first test then fails, and the
        // step below would divide by zero. Otherwise the step is maxDelta along the unit
        // direction: from (0, 0) to (3, 4) by 2.5, m is 5 and the result is (1.5, 2).
        if (m <= maxDelta || m == 0.0f) return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    // The divisor is not checked; dividing by 0 yields infinities or NaN rather than an error.
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Equal when the difference is below 1e-5 in length (the scene math's vector equality).
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    std::string ToString() const;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed where a Vector3 is expected and lands on the plane z =
    // 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs and the order sets its sign: right x up gives
    // forward (0, 0, 1), up x right gives back. Parallel inputs give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
        float m = d.magnitude();
        // Same rule as in Vector2: arrival is exact, and zero distance never reaches the division.
        if (m <= maxDelta || m == 0.0f) return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta,
                current.z + d.z / m * maxDelta};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // The tolerance is a fixed length of 1e-5, not relative to the coordinates. It is also not
    // transitive: a may equal b and b equal c while a and c differ, so this equality does not suit
    // hash keys.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    std::string ToString() const;
};

inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
};

struct Quaternion {
    // With w = 1 the default is the identity rotation; four zeros would describe no rotation at
    // all.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation by z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    static Quaternion Inverse(Quaternion q);
    // For unit quaternions this is the cosine of half the angle between the rotations. The
    // 0.999999 limit used by operator== therefore accepts a difference of up to roughly 0.16
    // degrees.
    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Normalize(Quaternion q);
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);

    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    // Hamilton product: the rotation b, then a.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        // Order matters because the subtracted cross terms flip when the operands swap. With a as
        // 90 degrees about y and b as 90 about x, the product is (0.5, 0.5, -0.5, 0.5), while b *
        // a has z = +0.5. The result is not renormalised, so rounding error builds up over long
        // chains.
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v);
    // Equal when they describe (almost) the same rotation.
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
    std::string ToString() const;
};

// Colour as four floats, usually in [0, 1].
struct Color {
    // Opaque black by default; clear() is the fully transparent one.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure (1, 1, 0): the channels are 255, 235 and 4 out of 255.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    // Alpha is scaled too, and nothing is clamped: white() * 0.5f is half transparent, unlike
    // gray(), and larger factors or sums can pass 1.
    friend constexpr Color operator*(Color c, float s) {
        return {c.r * s, c.g * s, c.b * s, c.a * s};
    }
    friend constexpr Color operator*(Color c, Color d) {
        return {c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a};
    }
    friend constexpr Color operator+(Color c, Color d) {
        return {c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a};
    }
    friend bool operator==(Color c, Color d) {
        return c.r == d.r && c.g == d.g && c.b == d.b && c.a == d.a;
    }
    std::string ToString() const;
};

// Colour as four bytes.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1], times 255, rounded to nearest.
    static Color32 FromColor(Color c);
    // The float divisor avoids integer division. 255 maps to exactly 1 and 128 to about 0.502.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(Color32 c, Color32 d) {
        return c.r == d.r && c.g == d.g && c.b == d.b && c.a == d.a;
    }
};

// Axis-aligned rectangle: position of the minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr Rect(Vector2 pos, Vector2 size) : x(pos.x), y(pos.y), width(size.x), height(size.y) {}
    // Swapped corners are accepted and simply give a negative width or height.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    // The four edge getters allow for negative sizes: x = 10 with width -4 gives xMin 6 and xMax
    // 10. Use them, or min() and max(), for edges, since position() returns the stored x and y as
    // they are.
    constexpr float xMin() const { return std::min(x, x + width); }
    constexpr float yMin() const { return std::min(y, y + height); }
    constexpr float xMax() const { return std::max(x, x + width); }
    constexpr float yMax() const { return std::max(y, y + height); }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    // The minimum edges are inside, the maximum edges outside.
    constexpr bool Contains(Vector2 p) const {
        // Half-open edges mean that a point on the border of two adjoining rectangles belongs to
        // just one of them. A rectangle with zero width or height contains no point.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons, so rectangles that only share an edge do not overlap: spans 0 to 2
        // and 2 to 4 fail on 2 < 2.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        // Compares the stored fields, so the same area written with a negative size is not equal
        // to its positive form.
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

// Column-major 4x4 matrix (m[col][row]) for transforms between spaces.
struct Matrix4x4 {
    // The inner braces are columns, not rows. The identity looks the same either way, but other
    // literals must be listed column by column. These defaults are also what lets identity()
    // return {}.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    Matrix4x4 inverse() const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace engine
