/*
 * Checks the seeded generator from three sides: its raw 32-bit stream, its integer ranges, which
 * leave out the upper end, and its float ranges, which may reach both ends. Some tests compare
 * against literal sequences, so a changed sequence fails even if its distribution is still good.
 * The statistical tests use fixed seeds, so the same implementation gives the same counts on each
 * run. Ranges draw from the same stream as nextU32(), and two tests use a second generator with an
 * equal seed to show how many values a call used up.
 */
#include "platform/support/random.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using plat::Random;

TEST(Random, MatchesThePcg32Reference) {
  // pcg32_srandom_r(&rng, 42u, 54u) in the PCG reference implementation's demo program.
  Random random(42);
  const std::vector<uint32_t> expected = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                          0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
  for (uint32_t value : expected)
    EXPECT_EQ(random.nextU32(), value);
}

// Pinned from this implementation: a change of algorithm, compiler or target that changes the
// sequence (and so every seeded run and replay) fails here.
TEST(Random, PinnedSequenceForTheDefaultSeed) {
  Random random;
  const std::vector<uint32_t> expected = {0x9b6bdda9u, 0x0c31fc48u, 0xce97f8efu, 0x822c03d4u,
                                          0x943e8cf2u, 0x1b75dde3u, 0xafde6f30u, 0xc9748b79u};
  for (uint32_t value : expected)
    EXPECT_EQ(random.nextU32(), value);
}

TEST(Random, PinnedIntegerAndFloatRanges) {
  Random random(2024);
  const std::vector<int> ints = {7, 8, 0, 3, 8, 5, 8, 0, 4, 5, 4, 9};
  for (int value : ints)
    EXPECT_EQ(random.range(0, 10), value);
  // The floats carry on from where the twelve integer draws left the generator, so a change in how
  // many values an integer range consumes breaks this list too. The comparison has no tolerance.
  const std::vector<float> floats = {0.883740544f, 0.756838679f, -1.00818944f,
                                     1.37673032f,  -1.24645734f, 1.22344029f};
  for (float value : floats)
    EXPECT_EQ(random.range(-1.5f, 2.5f), value);
}

TEST(Random, EqualSeedsGiveEqualSequences) {
  Random a(7);
  Random b(7);
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(a.nextU32(), b.nextU32());

  // By now `a` is a thousand draws in, so matching a fresh generator shows that seed() restarts
  // the sequence.
  const uint32_t first = Random(7).nextU32();
  a.seed(7);
  EXPECT_EQ(a.nextU32(), first);

  Random defaulted;
  Random one(1);
  for (int i = 0; i < 100; ++i)
    ASSERT_EQ(defaulted.nextU32(), one.nextU32());
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
  Random a(1);
  Random b(2);
  Random c(UINT64_MAX);
  int same = 0;
  for (int i = 0; i < 100; ++i) {
    const uint32_t x = a.nextU32();
    const uint32_t y = b.nextU32();
    const uint32_t z = c.nextU32();
    same += (x == y) + (y == z);
  }
  EXPECT_EQ(same, 0);
}

TEST(Random, IntegerRangeStaysInBoundsAndReachesEveryValue) {
  Random random(99);
  std::vector<int> counts(10, 0);
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.range(-3, 7);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 7);
    // The values -3 to 6 map to slots 0 to 9. The two assertions above have to come first, since a
    // value out of range would index outside the vector.
    ++counts[static_cast<size_t>(value + 3)];
  }
  // Each slot expects 10000 hits with a standard deviation of about 95, so 1000 either way leaves
  // ample room for chance.
  for (int count : counts) {
    EXPECT_GT(count, kDraws / 10 - 1000);
    EXPECT_LT(count, kDraws / 10 + 1000);
  }
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(random.range(5, 6), 5);
}

TEST(Random, IntegerRangeCoversTheWholeIntRange) {
  Random random(3);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width here is 2^32 - 1, which does not fit in an int, so it cannot be worked out in
    // signed int arithmetic.
    const int value = random.range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative);
  EXPECT_TRUE(positive);
  EXPECT_EQ(random.range(INT_MIN, INT_MIN + 1), INT_MIN);
  EXPECT_EQ(random.range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST(Random, IntegerRangeIsUnbiased) {
  // 3 * 2^30 values: plain modulo would make the lowest third twice as likely as the others.
  Random random(11);
  const int a = INT_MIN;
  const int b = 1 << 30;
  ASSERT_EQ(static_cast<int64_t>(b) - a, 3LL << 30);
  // 2^32 raw values over 3 * 2^30 results leave 2^30 over. Modulo would fold those onto the lowest
  // third and give it 1/2 of the draws instead of 1/3, far outside the 0.02 allowed.
  const int64_t lowEnd = static_cast<int64_t>(a) + (1LL << 30);
  constexpr int kDraws = 30000;
  int low = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.range(a, b);
    ASSERT_GE(value, a);
    ASSERT_LT(value, b);
    low += value < lowEnd;
  }
  EXPECT_NEAR(static_cast<double>(low) / kDraws, 1.0 / 3.0, 0.02);
}

TEST(Random, EmptyIntegerRangeReturnsAAndDrawsNothing) {
  Random random(5);
  Random reference(5);
  EXPECT_EQ(random.range(4, 4), 4);
  EXPECT_EQ(random.range(4, 3), 4);
  EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(random.range(-1, -10), -1);
  // Equal next values show that none of the four empty ranges used up a draw.
  EXPECT_EQ(random.nextU32(), reference.nextU32());
}

TEST(Random, FloatRangeStaysInBoundsInclusive) {
  Random random(123);
  double sum = 0;
  float lowest = 10;
  float highest = -10;
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) {
    const float value = random.range(-2.5f, 7.0f);
    ASSERT_GE(value, -2.5f);
    ASSERT_LE(value, 7.0f);
    sum += value;
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_NEAR(sum / kDraws, 2.25, 0.05);
  EXPECT_LT(lowest, -2.4f);
  EXPECT_GT(highest, 6.9f);

  for (int i = 0; i < 1000; ++i) {
    const float unit = random.range(0.0f, 1.0f);
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
    // The distance between these ends overflows float to infinity, yet the result must stay
    // finite.
    const float wide = random.range(-FLT_MAX, FLT_MAX);
    ASSERT_GE(wide, -FLT_MAX);
    ASSERT_LE(wide, FLT_MAX);
    // Neighbouring floats: the interval holds nothing but its two ends, so rounding has to land on
    // one of them.
    const float narrow = random.range(1.0f, std::nextafter(1.0f, 2.0f));
    ASSERT_GE(narrow, 1.0f);
    ASSERT_LE(narrow, std::nextafter(1.0f, 2.0f));
  }
}

TEST(Random, FloatRangeWithEqualOrSwappedEnds) {
  Random random(8);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(random.range(3.25f, 3.25f), 3.25f);
    // Swapped float ends still give a value between them, unlike swapped integer ends, which
    // return the first argument.
    const float value = random.range(1.0f, -1.0f);
    ASSERT_GE(value, -1.0f);
    ASSERT_LE(value, 1.0f);
  }
  // Each float draw uses exactly one 32-bit value, even when the range is empty.
  Random a(9);
  Random b(9);
  a.range(2.0f, 2.0f);
  b.nextU32();
  EXPECT_EQ(a.nextU32(), b.nextU32());
}

}  // namespace
