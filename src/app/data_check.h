#pragma once
// The level author's check of a data folder: it loads the folder as the game does and judges every
// item pattern with the road's fairness check, on the runner and speed ramp that the folder itself
// configures.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "world/road_fairness.h"

namespace app {

// The runner's numbers and the speed ramp of the loaded scene (the first character's template,
// the run director and the run state), the defaults where the scene has none.
tr::RunnerReach reachOf(const plat::Scene& scene);

struct PatternLine {
  std::string text;  // "/patternItem/N: " and "passable" or "not passable: " and why
  bool passable = true;
};

// One line per item pattern of the loaded scene's world generator; empty when it has none.
std::vector<PatternLine> patternReport(plat::Engine& engine);

// `tilerunner --check-data DIR`: prints the report, or why the folder does not load. Exit code 0
// when every pattern is passable, 1 otherwise.
int checkDataFolder(const std::filesystem::path& folder);

// Warns on standard error of every unfair item pattern of the loaded scene.
void warnUnfairPatterns(plat::Engine& engine, const std::filesystem::path& folder);

}  // namespace app
