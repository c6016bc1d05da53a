#pragma once
// Boxes placed in the live scene for the physics tests.

#include <string>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"

namespace physics_test {

inline plat::BoxCollider& addBox(plat::Object& object, plat::Vec3 size, bool isTrigger = false) {
  auto* box = object.addComponent<plat::BoxCollider>();
  box->setSize(size);
  box->setTrigger(isTrigger);
  return *box;
}

// A new object at `position` carrying one box of `size` centred on it.
inline plat::BoxCollider& makeBox(plat::Engine& engine, std::string name, plat::Vec3 position,
                                  plat::Vec3 size, bool isTrigger = false) {
  plat::Object& o = engine.scene().createObject(std::move(name));
  o.setPosition(position);
  return addBox(o, size, isTrigger);
}

}  // namespace physics_test
