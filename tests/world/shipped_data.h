#pragma once
// The shipped data with the world's scene file (or a changed copy of it) as the only scene, so
// that the world is loaded on its own.

#include <filesystem>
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

// How a manifest in `folder` names `path`: a file of the folder as it is, a shipped file through
// the link "shipped" (a manifest names only files inside its data folder).
inline std::string nameInside(const testing_support::TestFolder& folder, const std::string& path) {
  const std::filesystem::path own = std::filesystem::path(path).lexically_relative(folder.path());
  if (!own.empty() && *own.begin() != "..") return own.string();
  if (!std::filesystem::exists(folder / "shipped"))
    std::filesystem::create_directory_symlink(dataFolder(), folder / "shipped");
  return "shipped/" + std::filesystem::path(path).lexically_relative(dataFolder()).string();
}

// Loads the shipped templates and assets with `sceneFile` as the scene "World" and makes it the
// live scene. Throws plat::DataError.
inline void loadWorld(plat::Engine& engine, const testing_support::TestFolder& folder,
                      const std::string& sceneFile) {
  const plat::Json shipped = readJson(dataFolder() + "game.json");
  plat::Json manifest = {{"start", "World"},
                         {"scenes", {{"World", nameInside(folder, sceneFile)}}},
                         {"templates", plat::Json::array()},
                         {"assets", plat::Json::array()}};
  for (const char* list : {"templates", "assets"})
    for (const auto& file : shipped[list])
      manifest[list].push_back(nameInside(folder, dataFolder() + file.get<std::string>()));
  std::ofstream(folder / "game.json") << manifest.dump();
  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  const plat::GameData game = plat::loadGameData(engine, registry, folder.path());
  engine.loadSceneNow(game.startScene);
}

}  // namespace world_test
