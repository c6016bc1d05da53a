// The tick clock: real time becomes whole ticks, as many per drawn frame as have come due,
// whatever the display's rate; a stall drops what is past the bound; drawing gets the share of
// the next tick that has passed.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/tick_clock.h"

namespace {

using plat::TickClock;

constexpr double kTick = 1.0 / 60;

// The ticks of each frame drawn at `hz` for `seconds`, after the first frame at 0.
std::vector<int> ticksPerFrame(double tick, double hz, double seconds) {
  TickClock clock(tick, 0);
  std::vector<int> ticks{clock.ticksDue(0)};
  for (int frame = 1; frame <= static_cast<int>(seconds * hz + 0.5); ++frame)
    ticks.push_back(clock.ticksDue(frame / hz));
  return ticks;
}

int sum(const std::vector<int>& values) {
  int total = 0;
  for (int v : values)
    total += v;
  return total;
}

TEST(TickClock, EveryDisplayRateRunsTheSameTicksPerSecond) {
  struct Case {
    double tick, hz;
    int fewest, most;  // ticks in one drawn frame
  };
  const Case cases[] = {{kTick, 60, 1, 1},    {kTick, 30, 2, 2},     {kTick, 120, 0, 1},
                        {kTick, 40, 1, 2},    {kTick, 144, 0, 1},    {kTick, 24, 2, 3},
                        {1.0 / 30, 60, 0, 1}, {1.0 / 120, 60, 2, 2}, {0.25, 60, 0, 1}};
  for (const Case& c : cases) {
    const std::vector<int> ticks = ticksPerFrame(c.tick, c.hz, 10);
    EXPECT_EQ(ticks.front(), 1) << "the first frame runs a tick at once";
    // Ten seconds of ticks, and the one of the first frame.
    EXPECT_EQ(sum(ticks), static_cast<int>(10 / c.tick + 0.5) + 1)
        << "tick " << c.tick << " at " << c.hz << " Hz";
    for (size_t i = 1; i < ticks.size(); ++i) {
      EXPECT_GE(ticks[i], c.fewest) << "frame " << i << " at " << c.hz << " Hz";
      EXPECT_LE(ticks[i], c.most) << "frame " << i << " at " << c.hz << " Hz";
    }
  }
}

TEST(TickClock, AStallRunsOnlyTheBoundsWorthOfTicksAndDropsTheRest) {
  struct Case {
    double tick, gap;
    int ticks;
  };
  const Case cases[] = {{kTick, 2.5, 6},    // a tenth of a second at most
                        {kTick, 0.1, 6},    // the bound itself
                        {0.25, 3.0, 1},     // ticks longer than the bound: one a frame
                        {kTick, -1.0, 0}};  // a clock that stepped back gives nothing
  for (const Case& c : cases) {
    TickClock clock(c.tick, 100);
    ASSERT_EQ(clock.ticksDue(100), 1);
    EXPECT_EQ(clock.ticksDue(100 + c.gap), c.ticks) << "gap " << c.gap;
    // The dropped time is gone: the next frame a tick later runs one tick.
    EXPECT_EQ(clock.ticksDue(100 + c.gap + c.tick), 1) << "gap " << c.gap;
  }
}

TEST(TickClock, BlendIsTheShareOfTheNextTickThatHasPassed) {
  TickClock clock(kTick, 0);
  ASSERT_EQ(clock.ticksDue(0), 1);
  EXPECT_FLOAT_EQ(clock.blend(), 0);
  ASSERT_EQ(clock.ticksDue(kTick / 4), 0);
  EXPECT_NEAR(clock.blend(), 0.25, 1e-5);
  ASSERT_EQ(clock.ticksDue(kTick * 0.75), 0);
  EXPECT_NEAR(clock.blend(), 0.75, 1e-5);
  ASSERT_EQ(clock.ticksDue(kTick * 2.5), 2);
  EXPECT_NEAR(clock.blend(), 0.5, 1e-5);
}

TEST(TickClock, WaitsUntilTheNextFrameIsDue) {
  TickClock clock(kTick, 10);
  clock.ticksDue(10);
  EXPECT_NEAR(clock.waitBefore(10.004, 60), 1.0 / 60 - 0.004, 1e-9);
  EXPECT_EQ(clock.waitBefore(10.5, 60), 0) << "a late frame starts at once";
  EXPECT_EQ(clock.waitBefore(10.001, 0), 0) << "no target rate, no wait";
}

}  // namespace
