#pragma once
// A world generator on templates built in code: building kinds, item kinds (with their Item and
// the "Item" tag), a floor tile and a spawn trigger. Tests configure the patterns, then run frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/item.h"
#include "platform/core/engine.h"
#include "world/building.h"
#include "world/collider_spawn_check.h"
#include "world/pattern_system.h"

namespace world_test {

constexpr float kDt = 1.0f / 60;

// An item pattern entry.
struct Entry {
  int slot;
  float kind;
  float height = 0;
};

inline std::vector<plat::Vec2> line(std::initializer_list<Entry> entries, size_t length = 31) {
  std::vector<plat::Vec2> out(length, plat::Vec2(0));
  for (const Entry& e : entries)
    out[e.slot] = plat::Vec2(e.kind, e.height);
  return out;
}

// Slots first..last of one line, all of one kind.
inline std::vector<plat::Vec2> slots(int first, int last, float kind, float height = 0) {
  std::vector<plat::Vec2> out(31, plat::Vec2(0));
  for (int s = first; s <= last; ++s)
    out[s] = plat::Vec2(kind, height);
  return out;
}

class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture()
      : generatorObject(engine.scene().createObject("World")),
        generator(*generatorObject.addComponent<tr::PatternSystem>()) {
    generator.floor_Pref = &engine.templates().createObject("Floor");
    plat::Object& trigger = engine.templates().createObject("SpawnTrigger");
    trigger.addComponent<tr::ColliderSpawnCheck>();
    generator.spawnObj_Pref = &trigger;
  }

  plat::Object& addBuildingKind(const std::string& name) {
    plat::Object& t = engine.templates().createObject(name);
    t.addComponent<tr::Building>();
    generator.building_Pref.emplace_back(&t);
    return t;
  }

  plat::Object& addItemKind(const std::string& name, tr::TypeItem type) {
    plat::Object& t = engine.templates().createObject(name);
    t.setTag("Item");
    t.addComponent<tr::Item>()->typeItem = type;
    generator.item_Pref.emplace_back(&t);
    return t;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      engine.step(kDt);
  }

  // Runs frames until the road stands and loadingComplete is set.
  void buildWorld() {
    for (int i = 0; i < 600 && !generator.loadingComplete; ++i)
      step();
    ASSERT_TRUE(generator.loadingComplete);
  }

  // Runs frames until the trigger has fired and the cycle has put its tile down and polls the
  // trigger again.
  void finishCycle() {
    for (int i = 0; i < 10 && generator.runningRoutines("WaitCheckFloor") == 1; ++i)
      step();
    ASSERT_EQ(generator.runningRoutines("WaitCheckFloor"), 0) << "the trigger did not fire";
    for (int i = 0; i < 2000 && generator.runningRoutines("WaitCheckFloor") == 0; ++i)
      step();
    ASSERT_EQ(generator.runningRoutines("WaitCheckFloor"), 1);
  }

  // A stand-in for the runner: the object tagged "Player".
  plat::Object& addRunner(float z) {
    plat::Object& runner = engine.scene().createObject("Runner");
    runner.setTag("Player");
    runner.setPosition(plat::Vec3(0, 0, z));
    // Moved with the world when it shifts back toward the origin, as the game's runner is.
    engine.origin().follow(runner);
    return runner;
  }

  std::vector<float> tileZs() const {
    std::vector<float> zs;
    for (const auto& tile : generator.queneFloor)
      zs.push_back(tile->floorObj->position().z);
    return zs;
  }

  float triggerZ() const { return generator.colSpawnCheck->headParent->position().z; }

  plat::Engine engine;
  plat::Object& generatorObject;
  tr::PatternSystem& generator;
};

}  // namespace world_test
