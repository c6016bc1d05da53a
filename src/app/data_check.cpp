/*
 * Loads a data folder into an engine and turns the fairness verdict on each of its item patterns
 * into a line of text. reachOf collects the runner's and the speed ramp's numbers from the scene,
 * and patternReport hands them with the scene's generator to the judge. checkDataFolder prints the
 * whole report and derives an exit code from it, while warnUnfairPatterns prints the failing lines
 * alone. Both work on a loaded scene, so the load has to come first.
 */
#include "app/data_check.h"

#include <cstdio>

#include "game_components.h"
#include "items/coin_rotation.h"
#include "platform/data/data_loader.h"
#include "platform/physics/box_collider.h"
#include "player/controller.h"
#include "run/game_attribute.h"
#include "run/game_controller.h"
#include "world/pattern_system.h"

namespace app {

namespace {

// The first character's motion and the reach of its detection zone.
void readRunner(const plat::Object& character, tr::RunnerReach& reach) {
  // A component that the character lacks leaves its fields of reach untouched, so their defaults
  // stay in force.
  if (const auto* runner = character.getComponent<tr::Controller>()) {
    reach.jumpValue = runner->jumpValue;
    reach.gravity = runner->gravity;
  }
  if (const auto* trigger = character.getComponent<plat::BoxCollider>()) {
    // The size is the full extent, so a depth of 1 gives a half depth of 0.5.
    reach.halfDepth = trigger->size().z / 2;
    reach.halfWidth = trigger->size().x / 2;
  }
  // The zone's far edge along z is its centre plus half its depth: centre 2 and depth 6 give 5.
  if (const auto* zone = character.getComponentInChildren<tr::CoinRotation>(true))
    if (const auto* box = zone->object().getComponent<plat::BoxCollider>())
      reach.detectionReach = box->center().z + box->size().z / 2;
}

const tr::PatternSystem* generatorOf(plat::Engine& engine) {
  return engine.scene().findObjectOfType<tr::PatternSystem>();
}

}  // namespace

tr::RunnerReach reachOf(const plat::Scene& scene) {
  tr::RunnerReach reach;
  if (const auto* run = scene.findObjectOfType<tr::GameAttribute>()) reach.startSpeed = run->speed;
  if (const auto* director = scene.findObjectOfType<tr::GameController>()) {
    reach.speedAdd = director->speedAdd;
    reach.speedAddEveryDistance = director->speedAddEveryDistance;
    reach.speedMax = director->speedMax;
    // An empty list or a null first entry keeps the runner's defaults.
    if (!director->playerPref.empty() && director->playerPref.front())
      readRunner(*director->playerPref.front(), reach);
  }
  return reach;
}

std::vector<PatternLine> patternReport(plat::Engine& engine) {
  const tr::PatternSystem* generator = generatorOf(engine);
  // warnUnfairPatterns stays silent on this empty list, while checkDataFolder treats it as a
  // failure.
  if (!generator) return {};
  const auto verdicts = tr::judgeItemPatterns(*generator, reachOf(engine.scene()));
  std::vector<PatternLine> lines;
  for (size_t p = 0; p < verdicts.size(); ++p) {
    PatternLine line{"/patternItem/" + std::to_string(p) + ": ", verdicts[p].passable};
    line.text += line.passable ? "passable" : "not passable: " + verdicts[p].why;
    lines.push_back(line);
  }
  return lines;
}

int checkDataFolder(const std::filesystem::path& folder) {
  plat::Engine engine;
  // Both sets of types are registered before the folder is read, and an exception from any step
  // becomes one line on standard error.
  try {
    plat::DataRegistry registry;
    plat::registerPlatformTypes(registry);
    registerGameComponents(registry);
    engine.loadSceneNow(plat::loadGameData(engine, registry, folder).startScene);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tilerunner: %s\n", e.what());
    return 1;
  }
  const std::vector<PatternLine> report = patternReport(engine);
  if (report.empty()) {
    std::fprintf(stderr, "tilerunner: %s: the start scene has no PatternSystem\n",
                 folder.string().c_str());
    return 1;
  }
  bool fair = true;
  for (const PatternLine& line : report) {
    std::printf("%s\n", line.text.c_str());
    // One failing pattern settles the result, but the loop goes on so that the author sees every
    // line.
    fair = fair && line.passable;
  }
  std::printf("%s: %s\n", folder.string().c_str(),
              fair ? "every item pattern is passable" : "some item patterns are not passable");
  return fair ? 0 : 1;
}

void warnUnfairPatterns(plat::Engine& engine, const std::filesystem::path& folder) {
  for (const PatternLine& line : patternReport(engine))
    if (!line.passable)
      std::fprintf(stderr, "tilerunner: warning: %s: %s\n", folder.string().c_str(),
                   line.text.c_str());
}

}  // namespace app
