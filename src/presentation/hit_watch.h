#pragma once
// Tells, frame by frame, whether the runner was just hit: the run lost life, or the runner was
// knocked back from something beside it. It only reads the run.

namespace tr {

class HitWatch {
 public:
  // True in the first frame after a hit.
  bool Hit();

 private:
  bool started_ = false;
  float life_ = 0;
  bool knockedBack_ = false;
};

}  // namespace tr
