// Vectors, quaternions and 4x4 matrices for the engine's transforms and cameras.
// Conventions follow the game's layouts: x right, y up, z forward (away from
// the viewer), angles in degrees at the API, Euler angles applied z, then x,
// then y (a rotation R = Ry * Rx * Rz).
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// Small value types that the transforms, cameras and drawing code calculate with, mostly inline.
// Angles come in as degrees and are turned into radians just before the sine and cosine. A
// rotation is built as a Quat, combined by multiplication, and applied to a vector directly or
// through a Mat4 that also carries scale and translation. In both kinds of product the right-hand
// factor acts first, so the order of factors matters.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const {
    float l = Length();
    // A zero vector stays zero instead of dividing by zero, so the result isn't always of length
    // 1.
    return l > 0 ? *this / l : Vec3{};
  }
};

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Swapping the arguments flips the sign. Cross of x and y gives z, and the mesh builders rely on
// this sign to tell which way a triangle faces.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// t isn't clamped: a value outside 0 to 1 runs past the ends, so pass it through Clamp01 where
// that matters.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

// A rotation as a quaternion; the default is no rotation. The operations below assume unit length
// and don't restore it, so long chains of products can drift slightly.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static Quat AxisAngle(Vec3 axis, float degrees) {
    Vec3 a = axis.Normalized();
    // A quaternion holds half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707). The axis
    // may have any length except zero, which would leave a quaternion that isn't of unit length.
    float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  // Rotation about z, then x, then y (degrees).
  static Quat Euler(float ex, float ey, float ez) {
    return AxisAngle({0, 1, 0}, ey) * AxisAngle({1, 0, 0}, ex) * AxisAngle({0, 0, 1}, ez);
  }
  static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
  Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Rotates without building a matrix. With 90 degrees about y, (0, 0, 1) gives t = (1.414, 0, 0)
  // and ends as (1, 0, 0): forward turns to the right.
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
  }
  // The conjugate, which equals the inverse only for unit length.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  // Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
  Vec3 EulerAngles() const;
};

// Column-major 4x4 matrix; M * v transforms points (w = 1).
struct Mat4 {
  // Starts as identity. The first four numbers are the first column, and the translation sits in
  // 12 to 14.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
  Mat4 operator*(const Mat4& o) const;
  // Ignores the bottom row and doesn't divide by w, so it suits transforms but not a perspective
  // projection.
  Vec3 MulPoint(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12],
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13],
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14]};
  }
  // For directions and offsets: the translation is left out, but scale still applies, so the
  // length may change.
  Vec3 MulVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
  Vec3 Translation() const { return {m[12], m[13], m[14]}; }
  Mat4 Inverse() const;  // general inverse (identity if singular)
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Reads red from the high byte: 0xFF8000 gives r = 1, g = 128 / 255, about 0.502, and b = 0.
  static constexpr Color Rgb(uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
  }
  constexpr Color WithAlpha(float na) const { return {r, g, b, na}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Alpha is kept, so this darkens or brightens without changing transparency.
  constexpr Color Scaled(float k) const { return {r * k, g * k, b * k, a}; }
  constexpr bool operator==(const Color&) const = default;
};
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace platform
