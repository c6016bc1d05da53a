#pragma once
// The spawn trigger: raises its flag once the runner's z has reached the trigger's own z. The world
// generator keeps the trigger one tile ahead of the runner and recycles a tile each time the flag
// is raised. Only positions are compared: no physical contact is involved.

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace tr {

class ColliderSpawnCheck : public plat::Component {
 public:
  bool isCollision = false;
  // The root of the trigger copy, which the generator moves.
  plat::Handle<plat::Object> headParent;

  // Kept with the data; nothing reads them.
  std::string nameColliderHit;
  bool checkByName = false;
  bool checkByTag = false;
  // The trigger root's world z after each move by the generator; nothing reads it.
  float nextPos = 0;

  void update() override;

  template <class V>
  void fields(V& v) {
    v("isCollision", isCollision);
    v("headParent", headParent);
    v("nameColliderHit", nameColliderHit);
    v("checkByName", checkByName);
    v("checkByTag", checkByTag);
    v("nextPos", nextPos);
  }

 private:
  plat::Handle<plat::Object> player;
};

}  // namespace tr
