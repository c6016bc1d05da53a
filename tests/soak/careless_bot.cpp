/*
 * Plays the game with the bot's inputs and withholds key presses once a run's attentive time is
 * used up. frame() counts that time down, passes the inputs on, steps the engine and then has
 * observeRun() compare the run with the values kept from the frame before. A death seen there
 * refills the time.
 */
#include <memory>

#include "careless_bot.h"

#include <variant>

#include "app/script_input.h"
#include "game_components.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/data/data_loader.h"
#include "run/game_attribute.h"

namespace soak {

CarelessBot::CarelessBot(uint64_t seed, float frameTime, double attentiveSeconds)
    : frameTime_(frameTime), attentiveSeconds_(attentiveSeconds), attentiveLeft_(attentiveSeconds) {
  engine_.random().seed(seed);
  // As in the headless front: no sound device, and no recording of every sound either.
  engine_.audio().setBackend(std::make_unique<plat::SilentAudioBackend>());
  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  const plat::GameData game =
      plat::loadGameData(engine_, registry, std::filesystem::path(TR_SOURCE_DIR) / "data");
  engine_.loadSceneNow(game.startScene);
}

void CarelessBot::frame() {
  const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
  const bool running = run && run->isPlaying && !run->pause && run->life > 0;
  if (running) attentiveLeft_ -= frameTime_;
  for (const app::ScriptInput& input : bot_.nextInputs(engine_)) {
    // A careless player presses no key; the buttons of the screens are still clicked.
    const auto* key = std::get_if<app::KeyEvent>(&input);
    // Releases still go through, so a key held when the time ran out does not stay down.
    if (running && attentiveLeft_ <= 0 && key && key->down) continue;
    app::applyScriptInput(engine_, input);
  }
  engine_.step(frameTime_);
  observeRun();
}

void CarelessBot::observeRun() {
  const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
  if (!run) return;
  // Counts the change, not the state: life going 1, 0, 0 is one death, as life_ is already 0 at
  // the third frame.
  if (run->life <= 0 && life_ > 0) {
    ++deaths_;
    attentiveLeft_ = attentiveSeconds_;
  }
  if (run->revivalCount > revivalCount_) ++revivals_;
  if (run->distance < distance_) ++restarts_;
  life_ = run->life;
  revivalCount_ = run->revivalCount;
  distance_ = run->distance;
}

}  // namespace soak
