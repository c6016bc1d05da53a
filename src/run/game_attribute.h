#pragma once
// The state of the current run: speed, life, distance, coins, playing and paused, revivals. Every
// part of the run reads and writes it through `gameAttribute`. It also owns the two run-wide
// transitions: a fresh run in place (Reset) and a continuation after death (Revival).

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"

namespace tr {

class GameAttribute : public plat::Component {
 public:
  float starterSpeed = 5;
  float starterLife = 1;
  // Summed over a whole run, which may last hours: double, so a frame's step never rounds away.
  double distance = 0;
  float coin = 0;
  bool isPlaying = false;
  bool pause = false;
  bool ageless = false;
  bool deleyDetect = false;
  float multiplyValue = 0;
  int revivalCount = 0;
  float speed = 5;
  float life = 3;

  static inline plat::Handle<GameAttribute> gameAttribute;

  template <class V>
  void fields(V& v) {
    v("starterSpeed", starterSpeed);
    v("starterLife", starterLife);
    v("distance", distance);
    v("coin", coin);
    v("isPlaying", isPlaying);
    v("pause", pause);
    v("ageless", ageless);
    v("deleyDetect", deleyDetect);
    v("multiplyValue", multiplyValue);
    v("revivalCount", revivalCount);
    v("speed", speed);
    v("life", life);
  }

  static void methods(plat::MethodTable<GameAttribute>& m) {
    m.add("Pause", &GameAttribute::Pause);
    m.add("Resume", &GameAttribute::Resume);
    m.add("Reset", &GameAttribute::Reset);
    m.add("Revival", &GameAttribute::Revival);
  }

  void start() override;

  void Pause(bool isPause);
  void Resume();
  void CountDistance(float amountCount);
  void ActiveShakeCamera();
  void Reset();
  void Revival();

 private:
  // The run's flags as a new run or a revival sets them.
  void StartPlaying();
  // Building, item, world, camera, runner, power-up timers and legacy HUD back to their start.
  void ResetScene();
};

}  // namespace tr
