#include "platform/physics/depth_grid.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"

namespace plat {

namespace {

// Depths beyond this are filed as wide: their cell numbers would not fit.
constexpr float kFarthest = 1e9f;
// Every bucket's list is made, at the first filing, with room for more colliders than a cell of
// the road holds, so that none of them grows (allocates) during play: obstacles that run on
// behind the runner reach cells nothing was in before.
constexpr size_t kBucketRoom = 64;

// Bounds::overlaps with the axes in another order: the colliders of a cell already share its depth
// and mostly stand on the same ground, so across the road (x) parts them soonest.
bool overlapAcrossFirst(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z &&
         a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

DepthGrid::Span DepthGrid::spanOf(const Bounds& bounds) {
  const float front = bounds.min.z, back = bounds.max.z;
  // Written so that a NaN depth fails the test and is filed as wide.
  if (!(front > -kFarthest && back < kFarthest && front <= back)) return {true, 0, 0};
  const auto first = static_cast<int32_t>(std::floor(front / kCellDepth));
  const auto last = static_cast<int32_t>(std::floor(back / kCellDepth));
  if (last - first >= kMostCells) return {true, 0, 0};
  return {false, first, last};
}

void DepthGrid::file(const std::vector<Collider*>& colliders) {
  for (Collider* c : colliders) {
    const Span span = spanOf(c->worldBounds());
    const Collider::GridPlace& place = c->gridPlace_;
    if (place.filed &&
        (place.wide != span.wide || place.firstCell != span.first || place.lastCell != span.last))
      remove(*c);
  }
  for (Collider* c : colliders)
    if (!c->gridPlace_.filed) insert(*c, spanOf(c->worldBounds()));
}

void DepthGrid::insert(Collider& collider, const Span& span) {
  if (span.wide) {
    wide_.push_back(&collider);
  } else {
    if (buckets_.front().capacity() == 0)
      for (std::vector<Collider*>& list : buckets_)
        list.reserve(kBucketRoom);
    for (int32_t cell = span.first; cell <= span.last; ++cell)
      bucket(cell).push_back(&collider);
  }
  collider.gridPlace_ = {true, span.wide, span.first, span.last};
}

void DepthGrid::remove(Collider& collider) {
  Collider::GridPlace& place = collider.gridPlace_;
  if (!place.filed) return;
  if (place.wide) {
    std::erase(wide_, &collider);
  } else {
    for (int32_t cell = place.firstCell; cell <= place.lastCell; ++cell)
      std::erase(bucket(cell), &collider);
  }
  place.filed = false;
}

void DepthGrid::take(Collider& collider, const Bounds& region, std::vector<Collider*>& out) {
  if (collider.gatherMark_ == lastGathering_) return;
  collider.gatherMark_ = lastGathering_;
  if (overlapAcrossFirst(collider.worldBounds(), region)) out.push_back(&collider);
}

void DepthGrid::gather(const Bounds& region, std::vector<Collider*>& out) {
  out.clear();
  ++lastGathering_;
  for (Collider* c : wide_)
    take(*c, region, out);
  const Span span = spanOf(region);
  const bool everyBucket = span.wide || span.last - span.first >= kBuckets;
  const int32_t first = everyBucket ? 0 : span.first;
  const int32_t last = everyBucket ? kBuckets - 1 : span.last;
  for (int32_t cell = first; cell <= last; ++cell)
    for (Collider* c : bucket(cell))
      take(*c, region, out);
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
    return a->registration() < b->registration();
  });
}

}  // namespace plat
