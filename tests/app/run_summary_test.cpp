// The headless session's summary line: the runs' distance, coins and score, deaths and revivals,
// read from the run state frame by frame.
#include "app/run_summary.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "run/game_attribute.h"

namespace app {
namespace {

class RunSummaryTest : public testing::Test {
 protected:
  RunSummaryTest() {
    run = engine.scene().createObject("Run").addComponent<tr::GameAttribute>();
    tr::GameAttribute::gameAttribute = run;
  }

  // One frame's run state, then the summary reads it.
  void Frame(float distance, float coin, float life, int revivals, bool playing = true) {
    run->distance = distance;
    run->coin = coin;
    run->life = life;
    run->revivalCount = revivals;
    run->isPlaying = playing;
    summary.observe();
  }

  plat::Engine engine;
  tr::GameAttribute* run = nullptr;
  RunSummary summary;
};

TEST_F(RunSummaryTest, NoRunStateMeansAnEmptySummary) {
  tr::GameAttribute::gameAttribute = nullptr;
  summary.observe();
  EXPECT_EQ(summary.text(), "distance 0.0, coins 0, score 0, deaths 0, revivals 0, runs 0");
}

TEST_F(RunSummaryTest, ADeathIsLifeFallingToZeroOnceHoweverLongTheRunnerStaysDead) {
  Frame(0, 0, 1, 0);
  Frame(10, 2, 1, 0);
  Frame(12, 2, 0, 0);
  Frame(12, 2, 0, 0);
  Frame(12, 2, -1, 0);  // a second obstacle while dead is the same death
  Frame(12, 2, 1, 1);   // revived: distance and coins kept
  Frame(40, 7.9f, 1, 1);
  Frame(41, 7.9f, 0, 1);
  EXPECT_EQ(summary.deaths(), 2);
  EXPECT_EQ(summary.revivals(), 1);
  EXPECT_EQ(summary.text(), "distance 41.0, coins 7, score 111, deaths 2, revivals 1, runs 1");
}

TEST_F(RunSummaryTest, HugeCountsAreSummedAsTheGameShowsThem) {
  Frame(0, 0, 1, 0);
  Frame(10, 1e20f, 1, 0);  // coins worth more than any 64-bit count
  Frame(10, 1e20f, 0, 0, false);
  Frame(0, 0, 1, 0);
  Frame(20, 3, 1, 0);
  EXPECT_EQ(summary.text(),
            "distance 30.0, coins 2147483650, score 2147483697, deaths 1, revivals 0, runs 2");
}

TEST_F(RunSummaryTest, RunsThatStartAfreshAddUpScoredEachOnItsOwn) {
  Frame(0, 0, 1, 0);
  Frame(345.5f, 12.9f, 1, 2);         // two revivals in the first run
  Frame(345.5f, 12.9f, 0, 2, false);  // result: the run is over
  Frame(0, 0, 1, 0);                  // restart: the revival count starts again
  Frame(20.5f, 3.5f, 1, 1);
  // 345 + 10 x 12 for the first run, 20 + 10 x 3 for the second.
  EXPECT_EQ(summary.text(), "distance 366.0, coins 15, score 515, deaths 1, revivals 3, runs 2");
}

TEST_F(RunSummaryTest, AStateThatNeverPlayedCountsNoRun) {
  Frame(0, 0, 1, 0, false);
  Frame(0, 0, 1, 0, false);
  EXPECT_EQ(summary.text(), "distance 0.0, coins 0, score 0, deaths 0, revivals 0, runs 0");
}

}  // namespace
}  // namespace app
