#include "platform/support/random.h"

// Keep a + (b - a) * t as separate roundings everywhere (no fused multiply-add), so that float
// results are the same on every compiler and target.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace plat {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// The generator's stream: the increment of the LCG, (54 << 1) | 1 as in the PCG reference's demo,
// so that seed 42 reproduces its published sequence.
constexpr uint64_t kIncrement = (54ULL << 1) | 1ULL;

}  // namespace

void Random::seed(uint64_t seed) {
  // pcg32_srandom_r(seed, 54) of the reference implementation.
  state_ = 0;
  nextU32();
  state_ += seed;
  nextU32();
}

uint32_t Random::nextU32() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  // At most 2^32 - 1 values: fits in 32 bits.
  const uint32_t bound = static_cast<uint32_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
  // Reject the lowest (2^32 mod bound) values so that every remainder is equally likely.
  const uint32_t threshold = (0u - bound) % bound;
  uint32_t r;
  do {
    r = nextU32();
  } while (r < threshold);
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(r % bound));
}

float Random::range(float a, float b) {
  // 24 bits: 2^24 equal steps from 0 to 1, both ends reached. Worked in double (every finite
  // float span fits) and rounded to float once.
  const double t = static_cast<double>(nextU32() >> 8) / 16777215.0;
  const double span = static_cast<double>(b) - static_cast<double>(a);
  const double offset = span * t;
  float value = static_cast<float>(static_cast<double>(a) + offset);
  // Rounding to float may step just past an end; stay inside.
  const float low = a < b ? a : b;
  const float high = a < b ? b : a;
  if (value < low) value = low;
  if (value > high) value = high;
  return value;
}

}  // namespace plat
