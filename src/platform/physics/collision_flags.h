#pragma once
// Where a character-motion body touched something during a move: sides 1, above 2, below 4,
// combined when it touched in several places (a runner pushing into a wall on the floor reports 5).

#include <cstdint>

namespace plat {

enum CollisionFlags : uint8_t {
  kCollidedNone = 0,
  kCollidedSides = 1,
  kCollidedAbove = 2,
  kCollidedBelow = 4,
};

inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
  return a = a | b;
}

}  // namespace plat
