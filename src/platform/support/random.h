#pragma once
// The one seedable random generator: PCG32 (O'Neill's XSH-RR output on a 64-bit LCG), written
// here so that the same seed gives the same sequence on every compiler and on the web. No
// <random> engines or distributions are used: their results differ between standard libraries.

#include <cstdint>

namespace plat {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { this->seed(seed); }

  // Restarts the sequence; equal seeds give equal sequences.
  void seed(uint64_t seed);

  // The next 32 random bits.
  uint32_t nextU32();

  // Uniform in [a, b): a inclusive, b exclusive, without modulo bias. Returns a when b <= a
  // (and then draws nothing).
  int range(int a, int b);
  // Uniform in [a, b], both ends included, one of 2^24 evenly spaced values. When b < a the result
  // lies in [b, a]; when a == b it is a. Always draws exactly one nextU32().
  float range(float a, float b);

 private:
  uint64_t state_ = 0;
};

}  // namespace plat
