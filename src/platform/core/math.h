#pragma once
// Vectors, rectangles, colours and the interpolation rules the game uses everywhere.
// Coordinates: x right, y up, z forward along the road. Euler angles are degrees, applied
// about z, then x, then y.

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace plat {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

// Screen rectangle: x, y of the top-left corner, then the size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

inline float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// a + (b - a) * t with t clamped to 0..1; component by component for vectors and colours.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

inline float distance(Vec3 a, Vec3 b) { return glm::length(b - a); }

Quat eulerToQuat(Vec3 degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 quatToEuler(Quat q);

}  // namespace plat
