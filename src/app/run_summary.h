#pragma once
// The line a headless session ends with: the distance, coins and score of its runs (score =
// trunc(distance) + 10 x trunc(coins) per run), how often the runner died and how often it was
// revived. It reads the run state after every frame: a run ends when the state starts afresh
// (its distance or coins go back), a death is a frame in which life fell to 0 or below, a revival
// a frame in which the revival count rose.

#include <string>

namespace app {

class RunSummary {
 public:
  // Reads the run state as the last frame left it; does nothing while there is none.
  void observe();

  // "distance 312.5, coins 87, score 1182, deaths 1, revivals 1, runs 1"
  std::string text() const;

  // The score of the runs so far (those ended and the one playing), and how many there are.
  long long score() const;
  int runs() const;
  int deaths() const { return deaths_; }
  int revivals() const { return revivals_; }

 private:
  struct Run {
    double distance = 0;
    float coin = 0;
  };
  void endRun();

  Run current_;
  bool runStarted_ = false;  // the current run has been playing
  double distance_ = 0;      // of the runs that ended
  long long coins_ = 0, score_ = 0;
  int endedRuns_ = 0, deaths_ = 0, revivals_ = 0;
  float life_ = 0;
  int revivalCount_ = 0;
};

}  // namespace app
