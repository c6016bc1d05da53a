#pragma once
// Advances every enabled clip player once per frame. Players add themselves while enabled.

#include <vector>

namespace plat {

class Animation;

class AnimationSystem {
 public:
  void add(Animation& player);
  void remove(Animation& player);
  void advance(float dt);

 private:
  std::vector<Animation*> players_;
};

}  // namespace plat
