// Tweens, delayed calls and calls by name.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"

namespace {

using plat::Color;
using plat::Component;
using plat::Engine;

constexpr float kDt = 1.0f / 60;

struct Target : Component {
  int calls = 0;
  void Ping() { ++calls; }
  static void methods(plat::MethodTable<Target>& m) { m.add("Ping", &Target::Ping); }
};

class TimersTest : public ::testing::Test {
 protected:
  void run(int frames) {
    for (int i = 0; i < frames; ++i)
      engine.step(kDt);
  }
  Engine engine;
  plat::Object& host = engine.scene().createObject("Host");
};

TEST_F(TimersTest, ValueTweenStepsLinearlyAndCompletesOnce) {
  std::vector<float> values;
  int completions = 0;
  auto tween = engine.timers().value(&host, 1, 0, 3, [&](float v) { values.push_back(v); });
  tween.setOnComplete([&] { ++completions; });
  run(1);  // the frame it was made in does not count
  EXPECT_TRUE(values.empty());
  run(90);
  ASSERT_EQ(values.size(), 90u);
  EXPECT_NEAR(values.back(), 0.5f, 1e-4f);
  run(89);
  EXPECT_EQ(completions, 0);
  run(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(values.back(), 0.0f);
  run(10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.isRunning());
}

TEST_F(TimersTest, ClearedCompletionActionDoesNotRunButTheTweenGoesOn) {
  int completions = 0;
  float last = -1;
  auto tween = engine.timers().value(&host, 1, 0, 0.5f, [&](float v) { last = v; });
  tween.setOnComplete([&] { ++completions; });
  run(10);
  tween.clearOnComplete();
  run(30);
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(last, 0.0f);
}

TEST_F(TimersTest, PausedTimerHoldsItsTime) {
  int completions = 0;
  auto call = engine.timers().delayedCall(&host, 0.5f, [&] { ++completions; });
  run(10);
  call.setPaused(true);
  run(100);
  EXPECT_EQ(completions, 0);
  call.setPaused(false);
  run(20);
  EXPECT_EQ(completions, 0);
  run(1);
  EXPECT_EQ(completions, 1);
}

// A colour tween started by a delayed call: black now, still black 0.1 s later, transparent white
// 0.2 s later. Timers made between frames count from the frame after the next one.
TEST_F(TimersTest, ChainedDelayAndColourTween) {
  Color cover{0, 0, 0, 1};
  engine.step(kDt);
  engine.timers().delayedCall(&host, 0.1f, [&] {
    engine.timers().color(&host, cover, Color{1, 1, 1, 0}, 0.1f, [&](Color c) { cover = c; });
  });
  run(7);  // the delayed call fires in the last of these frames
  EXPECT_EQ(cover, (Color{0, 0, 0, 1}));
  run(3);
  EXPECT_GT(cover.a, 0.0f);
  EXPECT_LT(cover.a, 1.0f);
  EXPECT_NEAR(cover.r, 1 - cover.a, 1e-5f);  // colour and alpha move together
  run(3);
  EXPECT_EQ(cover, (Color{1, 1, 1, 0}));
}

TEST_F(TimersTest, TimerOfADestroyedHostIsDropped) {
  int calls = 0;
  engine.timers().delayedCall(&host, 0.1f, [&] { ++calls; });
  engine.scene().destroy(host);
  run(20);
  EXPECT_EQ(calls, 0);
}

TEST_F(TimersTest, InvokeCallsAnOperationByNameAfterTheDelay) {
  auto* target = host.addComponent<Target>();
  target->invoke("Ping", 0.5f);
  run(30);
  EXPECT_EQ(target->calls, 0);
  run(1);
  EXPECT_EQ(target->calls, 1);
  target->invoke("Pong", 0.1f);
  EXPECT_EQ(engine.log().lines().back().level, plat::LogLevel::Error);
}

}  // namespace
