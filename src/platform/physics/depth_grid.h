#pragma once
// The colliders of physics filed by the depth (z) their world bounds span, so that a query along
// the road looks at the colliders near it alone. Depth is cut into cells of kCellDepth; a collider
// is kept in the bucket of every cell it spans (cells far apart share buckets, which costs a
// query a few more boxes to test, never a miss). Colliders that span more than kMostCells cells,
// or lie beyond any cell, are kept in a list of wide ones that every query looks at.
//
// A gathering lists the colliders whose bounds overlap a region, each once, in the order in which
// they joined physics (their registrations, which no two colliders share), whatever cells they
// are in.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/bounds.h"

namespace plat {

class Collider;

class DepthGrid {
 public:
  static constexpr float kCellDepth = 8;
  static constexpr int32_t kBuckets = 256;  // a power of two
  static constexpr int32_t kMostCells = 16;

  // Files the colliders by their present bounds: new ones, and again those whose bounds changed.
  // All of them leave their old cells before any enters its new ones, so that a bucket never holds
  // more than the colliders that are in its cells at once (when the whole world moves back, say),
  // and once its list has grown to that, filing allocates nothing.
  void file(const std::vector<Collider*>& colliders);
  void remove(Collider& collider);

  // Fills `out` with every filed collider whose bounds overlap `region`.
  void gather(const Bounds& region, std::vector<Collider*>& out);

 private:
  struct Span {
    bool wide;
    int32_t first;
    int32_t last;
  };
  static Span spanOf(const Bounds& bounds);
  void insert(Collider& collider, const Span& span);
  std::vector<Collider*>& bucket(int32_t cell) { return buckets_[cell & (kBuckets - 1)]; }
  void take(Collider& collider, const Bounds& region, std::vector<Collider*>& out);

  std::array<std::vector<Collider*>, kBuckets> buckets_;
  std::vector<Collider*> wide_;
  uint64_t lastGathering_ = 0;
};

}  // namespace plat
