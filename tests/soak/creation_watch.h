#pragma once
// Watches the scene once start-up is over: the only objects a steady game may create are
// collection effects (a copy that carries a DestroyEffect, with its descendants), each of which
// must be gone within its time; nothing else may be created or destroyed.

#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/scene.h"

namespace soak {

class CreationWatch {
 public:
  // From now on, objects are watched.
  void start(const plat::Scene& scene);
  bool started() const { return started_; }

  // After every frame, `now` being the game time the frame ended at: the first rule broken,
  // in words; empty when all hold.
  std::string check(const plat::Scene& scene, double now);

  // Collection effects seen so far.
  int effectsSeen() const { return effectsSeen_; }

 private:
  struct Effect {
    plat::Handle<plat::Object> root;  // the object that carries the DestroyEffect
    int objects;                      // it and its descendants
    double dueBy;                     // game time by which it must be gone
  };
  std::string noteNewObjects(const plat::Scene& scene, double now);
  bool known(const plat::Object& effect) const;

  bool started_ = false;
  plat::Handle<plat::Object> anchor_;  // the newest object of start-up
  unsigned long long createdAtStart_ = 0;
  size_t liveAtStart_ = 0;
  std::vector<Effect> effects_;
  unsigned long long effectObjects_ = 0;  // objects of every effect seen
  int effectsSeen_ = 0;
};

}  // namespace soak
