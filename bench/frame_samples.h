#pragma once
// Per-frame measurements of a benchmark, kept in a buffer reserved up front (so that taking a
// sample allocates nothing), with their median and high percentiles.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

class FrameSamples {
 public:
  explicit FrameSamples(size_t capacity) { values_.reserve(capacity); }

  void add(double value) { values_.push_back(value); }
  size_t size() const { return values_.size(); }

  // The value below which the fraction `p` of the samples lie (nearest rank); 0 when empty.
  double percentile(double p) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(rank, sorted.size() - 1)];
  }
  double median() const { return percentile(0.5); }

 private:
  std::vector<double> values_;
};

}  // namespace bench
