#pragma once
// A difficulty tier of the item patterns: the stretch of a run in which its patterns are drawn.
// A pattern names its tier by index (SetItem::tier); a tile takes its item pattern from the tiers
// whose stretch holds the distance at which the runner will reach it.

namespace tr {

struct PatternTier {
  float fromDistance = 0;
  float untilDistance = 0;  // 0: drawn to the end of the run

  bool holds(float distance) const {
    return distance >= fromDistance && (untilDistance <= 0 || distance < untilDistance);
  }

  template <class V>
  void fields(V& v) {
    v("fromDistance", fromDistance);
    v("untilDistance", untilDistance);
  }
};

}  // namespace tr
