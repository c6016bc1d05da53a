#include "app/bot_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/bot_planner.h"
#include "app/road_view.h"
#include "platform/ui/button.h"
#include "run/game_attribute.h"

namespace app {

namespace {

// The buttons that take the game on, by the operation they are bound to, most wanted first. A
// revival by video costs the player nothing, so it comes before the one paid in coins.
constexpr std::array<std::string_view, 6> kGoOnOperations{
    "PrivacyPolicyContinue",        "PlayButtonClick",         "ClickOnSaveMeButtonUsingWatchVideo",
    "ClickOnSaveMeButtonUsingCoin", "ClickOnResumeGameButton", "ClickOnRestartButton"};

// How long the player looks at a button before clicking it.
constexpr double kReactionSeconds = 0.25;

bool callsOperation(const plat::Button& button, std::string_view operation) {
  for (const plat::ButtonBinding& binding : button.onClick)
    if (binding.method == operation) return true;
  return false;
}

const char* keyFor(tr::DirectionInput command) {
  switch (command) {
    case tr::DirectionInput::Left:
      return "A";
    case tr::DirectionInput::Right:
      return "D";
    case tr::DirectionInput::Up:
      return "W";
    case tr::DirectionInput::Down:
      return "S";
    case tr::DirectionInput::Null:
      break;
  }
  return nullptr;
}

}  // namespace

std::vector<ScriptInput> BotPlayer::nextInputs(plat::Engine& engine) {
  ++frame_;
  std::vector<ScriptInput> inputs;
  if (heldKey_) inputs.push_back(KeyEvent{*heldKey_, false});
  heldKey_.reset();
  const auto* run = tr::GameAttribute::gameAttribute.get();
  const auto late = static_cast<float>(reactionSeconds_);
  const std::optional<RoadView> road =
      readRoad(planningReach(run ? run->speed : 0, late), kPlanningSeconds + late);
  if (!road) {
    seenRoad_.clear();
    pressedSince_.clear();
  }
  auto input = road ? runInput(*road, engine.time().deltaTime()) : screenInput(engine);
  if (input) inputs.push_back(*input);
  return inputs;
}

std::optional<ScriptInput> BotPlayer::runInput(const RoadView& road, float dt) {
  seenRoad_.push_back({road, frame_});
  const auto late = static_cast<size_t>(std::lround(reactionSeconds_ / std::max(dt, 1e-6f)));
  if (seenRoad_.size() <= late) {  // nothing seen long enough ago yet
    pressedSince_.push_back(tr::DirectionInput::Null);
    return {};
  }
  const Seen& view = seenRoad_.front();
  // Frames as the planner counts them: the S pressed before the frame after call c was read in
  // frame 1 of that call's plan.
  const int rollFrame = static_cast<int>(1 - (view.frame - rollPressedAt_));
  const tr::DirectionInput command = planNextCommand(view.road, rollFrame, dt, pressedSince_);
  seenRoad_.pop_front();
  pressedSince_.push_back(command);
  if (pressedSince_.size() > late) pressedSince_.erase(pressedSince_.begin());
  const char* key = keyFor(command);
  if (!key) return {};
  if (command == tr::DirectionInput::Down) rollPressedAt_ = frame_;
  heldKey_ = key;
  return KeyEvent{key, true};
}

const plat::Button* BotPlayer::wantedButton(const std::vector<plat::Button*>& buttons) {
  auto takesInput = [&](const std::string& name) {
    for (const plat::Button* button : buttons)
      if (button->object().name() == name && button->takesInput()) return true;
    return false;
  };
  if (!clicked_.empty() && !takesInput(clicked_)) clicked_.clear();
  for (std::string_view operation : kGoOnOperations)
    for (const plat::Button* button : buttons)
      if (button->takesInput() && callsOperation(*button, operation) &&
          button->object().name() != clicked_)  // once per showing
        return button;
  return nullptr;
}

std::optional<ScriptInput> BotPlayer::screenInput(plat::Engine& engine) {
  const plat::Button* button = wantedButton(engine.scene().findObjectsOfType<plat::Button>());
  const double now = engine.time().time();
  if (!button) {
    seen_.clear();
    return {};
  }
  if (button->object().name() != seen_) {
    seen_ = button->object().name();
    seenAt_ = now;
  }
  if (now - seenAt_ < kReactionSeconds) return {};
  clicked_ = seen_;
  seen_.clear();
  return ClickEvent{clicked_};
}

}  // namespace app
