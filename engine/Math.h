#pragma once
// Small value types shared by every layer: points, sizes and colours.
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0.f;
  float y = 0.f;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Compares components exactly, with no tolerance, so results of different calculations may
  // differ by rounding.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

// Positions carry z so that world objects can be ordered in depth like the scene they come from.
struct Vec3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
  // Explicit, so a 2D point can't silently become a 3D one at depth 0.
  constexpr explicit Vec3(Vec2 v, float z_ = 0.f) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Colour with components in 0..1.
struct Color {
  // The defaults give opaque white, which leaves another colour unchanged when multiplied as a
  // tint.
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;
  constexpr bool operator==(const Color&) const = default;
  // Component-wise product (tints).
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
  // From 0xRRGGBB (opaque) text-like literals used in data files.
  static constexpr Color FromRgb(unsigned rgb, float alpha = 1.f) {
    // 0xFF8000 gives r = 1, g = 128 / 255 (about 0.5) and b = 0. Bits above the low 24 are masked
    // off, so alpha comes only from its own parameter.
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
};

struct RectF {
  float x = 0.f, y = 0.f, w = 0.f, h = 0.f;  // x, y: lower-left corner (y up)
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// An upright box by its corners: x0 <= x1, y0 <= y1.
struct Box2 {
  float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
};

// t is not clamped: Lerp(10, 20, 0.5) is 15, and t = 1.5 extrapolates to 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
// Alpha is blended independently of the other channels: halfway from Clear to White is 0.5 in all
// four.
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace eng
