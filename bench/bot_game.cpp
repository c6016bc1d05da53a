/*
 * Sets up a headless game and plays it with the built-in player. The constructor seeds the engine,
 * loads the game data and opens the start scene; after that, inputs are applied before each step,
 * and playing tells whether a run is on.
 */
#include <memory>

#include "bot_game.h"

#include "app/script_input.h"
#include "frontend/scenes_manager.h"
#include "game_components.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/data/data_loader.h"
#include "player/controller.h"
#include "run/game_attribute.h"

namespace bench {

BotGame::BotGame(uint64_t seed) {
  engine_.random().seed(seed);
  // As in the headless front: no sound device, and no recording of every sound either.
  engine_.audio().setBackend(std::make_unique<plat::SilentAudioBackend>());
  // Both sets of types are registered before the registry is handed to loadGameData.
  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  const plat::GameData game = plat::loadGameData(engine_, registry, TR_DATA_DIR);
  engine_.loadSceneNow(game.startScene);
}

void BotGame::giveInputs() {
  for (const app::ScriptInput& input : bot_.nextInputs(engine_))
    app::applyScriptInput(engine_, input);
}

bool BotGame::playing() const {
  // These global instances may be null, so each is tested before it is used.
  const tr::ScenesManager* screens = tr::ScenesManager::instance.get();
  const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
  return screens && screens->LastLoaded() == tr::SceneEnum::Game && tr::Controller::instace &&
         run && run->isPlaying && !run->pause && run->life > 0;
}

bool BotGame::playUntilRunning(double seconds) {
  // Tests before each frame, so a run already on costs none; the last return covers the final
  // frame.
  for (double t = 0; t < seconds; t += kFrameTime) {
    if (playing()) return true;
    frame();
  }
  return playing();
}

}  // namespace bench
