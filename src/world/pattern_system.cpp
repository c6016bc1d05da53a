#include "world/pattern_system.h"

#include "platform/core/engine.h"

#include <string>

#include "platform/support/log.h"

namespace tr {

namespace {

// Appends `count` slots at (x, 0, firstZ - step * k) when the list is empty.
void fillSlots(std::vector<plat::Vec3>& slots, float x, float firstZ, float step, int count) {
  if (!slots.empty()) return;
  for (int k = 0; k < count; ++k)
    slots.emplace_back(x, 0, firstZ - step * k);
}

}  // namespace

PatternSystem::PatternSystem() {
  SettingVariableFirst();
}

void PatternSystem::SettingVariableFirst() {
  fillSlots(defaultPosBuilding_Left, -3, 12, 4, 8);
  fillSlots(defaultPosBuilding_Right, 3, 16, 4, 8);
  fillSlots(defaultPosItem_Left, -1.8f, 15, 1, 31);
  fillSlots(defaultPosItem_SubLeft, -0.9f, 15, 1, 31);
  fillSlots(defaultPosItem_Middle, 0, 15, 1, 31);
  fillSlots(defaultPosItem_SubRight, 0.9f, 15, 1, 31);
  fillSlots(defaultPosItem_Right, 1.8f, 15, 1, 31);
  if (patternBuilding.empty()) patternBuilding.emplace_back();
  if (patternItem.empty()) patternItem.emplace_back();
}

void PatternSystem::start() {
  Instance = this;
  plat::engine().origin().follow(*this, [this](plat::Vec3 by) { posFloorLast += by; });
  // Broken data would stop the build part-way with loadingComplete never set: refuse it whole.
  if (auto problem = validate()) {
    plat::log().error("PatternSystem on '" + object().name() + "': " + problem->pointer + ": " +
                      problem->message + "; the world is not built");
    return;
  }
  startRoutine(CalAmountItem(), "CalAmountItem");
}

}  // namespace tr
