#pragma once
// The runner's remaining time of a power-up kind, or nothing for kinds without a timer.

#include "items/type_item.h"
#include "player/controller.h"

namespace tr {

inline const float* PowerUpTimer(const Controller& runner, TypeItem kind) {
  switch (kind) {
    case TypeItem::ItemJump:
      return &runner.timeJump;
    case TypeItem::ItemMagnet:
      return &runner.timeMagnet;
    case TypeItem::ItemMultiply:
      return &runner.timeMultiply;
    case TypeItem::ItemSprint:
      return &runner.timeSprint;
    default:
      return nullptr;
  }
}

}  // namespace tr
