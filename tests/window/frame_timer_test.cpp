// The window's clock: dt is the real time between frames, clamped, and the pacing wait brings
// frames to the target rate.

#include <gtest/gtest.h>

#include "platform/window/frame_timer.h"

namespace {

using plat::FrameTimer;

TEST(FrameTimer, DtIsTheRealTimeSinceTheLastFrameWithinItsBounds) {
  struct Case {
    double gap;
    double dt;
  };
  const Case cases[] = {{1.0 / 60, 1.0 / 60},            // a normal frame
                        {0.05, 0.05},                    // a slow one
                        {2.5, FrameTimer::kLongest},     // a stall
                        {0.0, FrameTimer::kShortest},    // no time at all
                        {-1.0, FrameTimer::kShortest}};  // a clock that stepped back
  for (const Case& c : cases) {
    FrameTimer timer(100);
    EXPECT_NEAR(timer.next(100 + c.gap), c.dt, 1e-6) << "gap " << c.gap;
  }
}

TEST(FrameTimer, EachFrameIsMeasuredFromTheStartOfTheOneBefore) {
  FrameTimer timer(0);
  EXPECT_NEAR(timer.next(0.02), 0.02, 1e-6);
  EXPECT_NEAR(timer.next(0.05), 0.03, 1e-6);
}

TEST(FrameTimer, WaitsUntilTheNextFrameIsDue) {
  FrameTimer timer(10);
  timer.next(10);
  EXPECT_NEAR(timer.waitBefore(10.004, 60), 1.0 / 60 - 0.004, 1e-9);
  EXPECT_EQ(timer.waitBefore(10.5, 60), 0) << "a late frame starts at once";
  EXPECT_EQ(timer.waitBefore(10.001, 0), 0) << "no target rate, no wait";
}

}  // namespace
