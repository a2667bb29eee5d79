// Small value types shared by every subsystem: vectors, colours, rectangles.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace onestroke {

// Does float arithmetic on points, colours and rectangles that are passed by value, so an operator
// returns a new value and the compound forms assign that result back. Equality compares the floats
// exactly, so two results that differ by rounding are unequal. The Lerp functions do not clamp t:
// a value outside 0..1 goes past the end points.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  Vec2 Normalized() const {
    const float l = Length();
    // (3, 4) has length 5 and gives (0.6, 0.8). A vector no longer than 1e-6 gives zero, which
    // avoids dividing by nearly nothing.
    return l > 1e-6f ? *this / l : Vec2{};
  }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands at z 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
};

// RGBA colour with components in 0..1.
struct Color {
  // Alpha starts at 1: a default colour is opaque black, not Clear().
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color FromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // "#RRGGBB" or "#RRGGBBAA"; black on malformed text.
  static Color FromHex(const char* hex);
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline Color Color::FromHex(const char* hex) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (!hex) return Black();
  if (*hex == '#') ++hex;
  int v[8] = {};
  int n = 0;
  // Stops at the terminator, so a short text is never read past its end.
  for (; n < 8 && hex[n]; ++n) {
    v[n] = nibble(hex[n]);
    if (v[n] < 0) return Black();
  }
  // After eight digits a further character is refused here; any length but 6 or 8 is refused too.
  if (hex[n] != '\0' || (n != 6 && n != 8)) return Black();
  auto byte = [&](int i) { return static_cast<uint8_t>(v[i] * 16 + v[i + 1]); };
  // "#FF8000" gives the digits 15, 15, 8, 0, 0, 0 and so the bytes 255, 128, 0, with alpha 255.
  return FromRgba8(byte(0), byte(2), byte(4), n == 8 ? byte(6) : 255);
}

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner (y grows upwards)
  // All four edges count as inside, so a point on the border of two touching rectangles is in
  // both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

inline constexpr float kPi = 3.14159265358979f;

}  // namespace onestroke
