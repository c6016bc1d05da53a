#pragma once
// The shipped game data as the program loads it, with a preferences file of the test's own, and
// the script verbs of the headless front (click an interface button by object name, click an
// immediate-mode button by id). Frames run through the real engine loop.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_components.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"

namespace front_test {

inline const std::filesystem::path kShippedData = std::filesystem::path(TR_SOURCE_DIR) / "data";

class ShippedGame {
 public:
  plat::Engine engine;
  std::vector<std::string> screensLoaded;

  explicit ShippedGame(const std::filesystem::path& prefsFile) {
    engine.events().setRecording(true);
    engine.setPreferences(std::make_unique<plat::Preferences>(prefsFile));
    plat::DataRegistry registry;
    plat::registerPlatformTypes(registry);
    registerGameComponents(registry);
    const plat::GameData game = plat::loadGameData(engine, registry, kShippedData);
    engine.loadSceneNow(game.startScene);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.step(1.0f / 60);
      for (const auto& e : engine.events().events())
        if (e.kind == plat::FrameEvent::Kind::Screen) screensLoaded.push_back(e.text);
    }
  }
  // Runs until the screen `name` has been loaded (at most a minute of game time).
  bool RunUntil(const std::string& name) {
    for (int frame = 0; frame < 3600; ++frame) {
      if (!screensLoaded.empty() && screensLoaded.back() == name) return true;
      Step();
    }
    return false;
  }
  plat::Object& Find(const std::string& name) {
    plat::Object* object = engine.scene().findByName(name);
    if (!object) ADD_FAILURE() << "no object named " << name;
    return object ? *object : engine.scene().createObject("missing " + name);
  }
  // The script's `click NAME` and `gui ID`, each followed by a few frames.
  void Click(const std::string& objectName) {
    engine.ui().queueClick(objectName);
    Step(5);
  }
  void Gui(const std::string& id) {
    engine.ui().queueGuiClick(id);
    Step(5);
  }
};

}  // namespace front_test
