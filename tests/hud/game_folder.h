#pragma once
// A data folder for end-to-end runs of the game screen: the shipped data with one platform scene
// "Game" that holds the world's objects, the run state, the run director, the chase camera, the
// sound manager and the shipped HUD, with the ad settings among the assets.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/test_folder.h"

namespace game_folder {

inline const std::filesystem::path kData = std::filesystem::path(TR_SOURCE_DIR) / "data";

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

inline nlohmann::json RunObjects() {
  nlohmann::json objects = nlohmann::json::parse(R"([
    {"name": "GameAttribute", "components": [{"type": "GameAttribute"}]},
    {"name": "GameController", "components": [
      {"type": "CalOnGUI"},
      {"type": "GameController", "patSysm": {"object": "PatternSystem"},
       "cameraFol": {"object": "Main Camera"}, "playerPref": [{"template": "Runner0"}],
       "posStart": [0, 0, -5], "useShowPercent": true,
       "rect_progressbar": [424, 1300, 1200, 48], "rect_percent_text": [1024, 1220, 300, 80]}]},
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 2.5, -9], "rotation": [15, 0, 0],
     "components": [{"type": "CameraFollow"}]},
    {"name": "SoundManager", "components": [{"type": "SoundManager", "sound_List": []}]}
  ])");
  for (const char* name : {"Jump", "Step", "Roll", "GetCoin", "HitOBJ", "GetItem"})
    objects[3]["components"][0]["sound_List"].push_back({{"audioClip", name}, {"soundName", name}});
  return objects;
}

// The shipped data folder copied into `folder`, its start scene replaced by the game screen.
inline void Write(const testing_support::TestFolder& folder) {
  std::filesystem::copy(kData, folder.path(), std::filesystem::copy_options::recursive);
  nlohmann::json objects = ReadJson(kData / "world" / "world_scene.json")["objects"];
  for (const auto& o : RunObjects())
    objects.push_back(o);
  const nlohmann::json hud = ReadJson(kData / "scenes" / "game_hud.json");
  for (const auto& o : hud["objects"])
    objects.push_back(o);
  std::ofstream(folder / "scenes" / "game.json") << nlohmann::json{{"objects", objects}}.dump(1);
  nlohmann::json manifest = ReadJson(kData / "game.json");
  manifest["start"] = "Game";
  manifest["scenes"] = {{"Game", "scenes/game.json"}};
  auto& assets = manifest["assets"];
  if (std::find(assets.begin(), assets.end(), "ads.json") == assets.end())
    assets.push_back("ads.json");
  std::ofstream(folder / "game.json") << manifest.dump(1);
}

}  // namespace game_folder
