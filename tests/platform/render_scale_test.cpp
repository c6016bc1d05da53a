// The 3D picture's scale from frame times: down a step for a window of long frames, not below
// the lowest; held through frames that neither keep pace nor run long and through a lone stall;
// back up after a run of fast windows, waiting longer after each try that failed.

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/render/render_scale.h"

namespace {

using plat::RenderScale;

constexpr double kBudget = 1.0 / 60;
constexpr int kWindow = RenderScale::kWindow;

// `windows` windows of frames each `ms` long, or (with `pattern`) frames taking the pattern's
// times in turn.
struct Stretch {
  double windows;
  std::initializer_list<double> pattern;
};

RenderScale play(std::initializer_list<Stretch> stretches, double budget = kBudget) {
  RenderScale scale;
  for (const Stretch& s : stretches) {
    const int frames = static_cast<int>(s.windows * kWindow + 0.5);
    for (int i = 0; i < frames; ++i)
      scale.frame(s.pattern.begin()[i % s.pattern.size()] / 1000, budget);
  }
  return scale;
}

TEST(RenderScale, FollowsTheFrameTimes) {
  struct Case {
    const char* what;
    std::initializer_list<Stretch> stretches;
    float scale;
    int patience;
  };
  const Case cases[] = {
      {"frames at the display's pace", {{20, {16.7}}}, 1.0f, 4},
      {"frames that miss every other refresh, one window", {{1, {33.3}}}, 0.9f, 4},
      {"... three windows", {{3, {33.3}}}, 0.7f, 4},
      {"... for long: never below the lowest", {{40, {33.3}}}, 0.6f, 4},
      {"a window not quite through", {{0.97, {33.3}}}, 1.0f, 4},
      {"frames a little over the budget, within the margin", {{10, {20.5}}}, 1.0f, 4},
      {"half the frames long: held", {{10, {33.3, 16.7}}}, 1.0f, 4},
      {"a stall of two seconds among fast frames",
       {{0.5, {16.7}}, {1.0 / kWindow, {2000}}, {2, {16.7}}},
       1.0f,
       4},
      {"fast again: up one step after four fast windows", {{4, {33.3}}, {4, {16.7}}}, 0.7f, 4},
      {"... three fast windows are not enough", {{4, {33.3}}, {3, {16.7}}}, 0.6f, 4},
      {"... and all the way back", {{4, {33.3}}, {20, {16.7}}}, 1.0f, 4},
      {"frames neither fast nor long hold a lowered scale",
       {{2, {33.3}}, {20, {33.3, 16.7, 16.7, 16.7, 16.7}}},
       0.8f,
       4},
      {"... and one in ten long frames is still fast",
       {{2, {33.3}}, {8, {33.3, 16.7, 16.7, 16.7, 16.7, 16.7, 16.7, 16.7, 16.7, 16.7}}},
       1.0f,
       4},
      {"a raise that fails at once doubles the patience",
       {{1, {33.3}}, {4, {16.7}}, {1, {33.3}}},
       0.9f,
       8},
      {"... which then takes eight fast windows",
       {{1, {33.3}}, {4, {16.7}}, {1, {33.3}}, {7, {16.7}}},
       0.9f,
       8},
      {"... and after them a raise", {{1, {33.3}}, {4, {16.7}}, {1, {33.3}}, {8, {16.7}}}, 1.0f, 8},
      {"a raise that holds two windows sets the patience back",
       {{1, {33.3}}, {4, {16.7}}, {1, {33.3}}, {10, {16.7}}},
       1.0f,
       4},
      {"a lowering long after a raise is no failed try",
       {{1, {33.3}}, {4, {16.7}}, {3, {16.7}}, {1, {33.3}}},
       0.9f,
       4},
      {"patience stops doubling",
       {{1, {33.3}},
        {4, {16.7}},
        {1, {33.3}},
        {8, {16.7}},
        {1, {33.3}},
        {16, {16.7}},
        {1, {33.3}},
        {32, {16.7}},
        {1, {33.3}},
        {32, {16.7}},
        {1, {33.3}}},
       0.9f,
       32},
  };
  for (const Case& c : cases) {
    const RenderScale scale = play(c.stretches);
    EXPECT_FLOAT_EQ(scale.scale(), c.scale) << c.what;
    EXPECT_EQ(scale.patience(), c.patience) << c.what;
  }
}

TEST(RenderScale, JudgesFramesByTheirOwnBudget) {
  // 30 frames a second asked for: a frame of a thirtieth of a second keeps pace.
  EXPECT_FLOAT_EQ(play({{10, {33.3}}}, 1.0 / 30).scale(), 1.0f);
  EXPECT_FLOAT_EQ(play({{2, {50}}}, 1.0 / 30).scale(), 0.8f);
  // On a 120 Hz display asked for 60 frames a second, its fast frames are fast too.
  EXPECT_FLOAT_EQ(play({{2, {33.3}}, {4, {8.3}}}).scale(), 0.9f);
}

TEST(RenderScale, ReturnsTheScaleOfTheFrameItWasGiven) {
  RenderScale scale;
  for (int i = 1; i < kWindow; ++i)
    EXPECT_FLOAT_EQ(scale.frame(0.05, kBudget), 1.0f) << i;
  EXPECT_FLOAT_EQ(scale.frame(0.05, kBudget), 0.9f);
}

}  // namespace
