#pragma once
// The frame's clock: elapsed seconds of this frame, their smoothed form, game time, real time
// since start and the frame counter.

namespace plat {

class FrameClock {
 public:
  // Starts the next frame, lasting `dt` seconds. `realTime` is the wall clock since start-up;
  // a negative value makes real time follow game time (headless runs, which must repeat exactly).
  void beginFrame(float dt, double realTime) {
    if (started_) {
      time_ += deltaTime_;
      ++frameCount_;
      // Exponential smoothing over roughly five frames; equals dt exactly while dt is constant.
      smoothDeltaTime_ += (dt - smoothDeltaTime_) * 0.2f;
    } else {
      smoothDeltaTime_ = dt;
      started_ = true;
    }
    deltaTime_ = dt;
    realTime_ = realTime < 0 ? time_ : realTime;
  }

  float deltaTime() const { return deltaTime_; }
  float smoothDeltaTime() const { return smoothDeltaTime_; }
  // Seconds of game time before this frame (0 in frame 0).
  double time() const { return time_; }
  double realtimeSinceStartup() const { return realTime_; }
  long long frameCount() const { return frameCount_; }

 private:
  bool started_ = false;
  float deltaTime_ = 0;
  float smoothDeltaTime_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  long long frameCount_ = 0;
};

}  // namespace plat
