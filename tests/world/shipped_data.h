#pragma once
// The shipped data with the world's scene file (or a changed copy of it) as the only scene, so
// that the world is loaded on its own.

#include <fstream>
#include <string>

#include "game_components.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"
#include "platform/test_folder.h"

namespace world_test {

inline std::string dataFolder() {
  return std::string(TR_SOURCE_DIR) + "/data/";
}

inline plat::Json readJson(const std::string& path) {
  std::ifstream file(path);
  return plat::Json::parse(file);
}

inline plat::Json shippedWorldScene() {
  return readJson(dataFolder() + "world/world_scene.json");
}

// Loads the shipped templates and assets with `sceneFile` as the scene "World" and makes it the
// live scene. Throws plat::DataError.
inline void loadWorld(plat::Engine& engine, const testing_support::TestFolder& folder,
                      const std::string& sceneFile) {
  const plat::Json shipped = readJson(dataFolder() + "game.json");
  plat::Json manifest = {{"start", "World"},
                         {"scenes", {{"World", sceneFile}}},
                         {"templates", plat::Json::array()},
                         {"assets", plat::Json::array()}};
  for (const char* list : {"templates", "assets"})
    for (const auto& file : shipped[list])
      manifest[list].push_back(dataFolder() + file.get<std::string>());
  std::ofstream(folder / "game.json") << manifest.dump();
  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  const plat::GameData game = plat::loadGameData(engine, registry, folder.path());
  engine.loadSceneNow(game.startScene);
}

}  // namespace world_test
