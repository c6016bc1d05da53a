#pragma once
// The built-in player (--bot). Before every frame it looks at the game as it stands and answers
// with the inputs a player would give: on a screen that waits for the player, a click on the
// button that goes on (accept the privacy notice, Play, a revival by video or by coins, resume,
// restart after the result), once the button has been there for a moment, as a player takes
// time to see it; in a run, a press of A, D, W or S as the planner chooses, released in the
// following frame.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/road_view.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "player/direction_input.h"

namespace app {

class BotPlayer {
 public:
  // `reactionSeconds`: in a run, the player acts on the road as it saw it that long before,
  // knowing what it has pressed since (0: on the road of this frame).
  explicit BotPlayer(double reactionSeconds = 0) : reactionSeconds_(reactionSeconds) {}

  // The inputs to apply before the coming frame.
  std::vector<ScriptInput> nextInputs(plat::Engine& engine);

 private:
  // In a run: the key the planner wants pressed, if any.
  std::optional<ScriptInput> runInput(const RoadView& road, float dt);
  // On a screen waiting for the player: the click that goes on, if any.
  std::optional<ScriptInput> screenInput(plat::Engine& engine);
  // The button to click next, if any takes the game on now.
  const plat::Button* wantedButton(const std::vector<plat::Button*>& buttons);

  // The road as seen in the frames of the reaction time, oldest first, with the call that saw it,
  // and the commands given after the oldest.
  struct Seen {
    RoadView road;
    int64_t frame;
  };
  double reactionSeconds_;
  std::deque<Seen> seenRoad_;
  std::vector<tr::DirectionInput> pressedSince_;
  int64_t frame_ = 0;                   // calls so far
  std::optional<std::string> heldKey_;  // pressed before the last frame, released before this one
  int64_t rollPressedAt_ = 0;           // the call that pressed S last
  std::string clicked_;                 // the button clicked last, until it stops taking input
  std::string seen_;                    // the button about to be clicked ...
  double seenAt_ = 0;                   // ... first seen at this game time
};

}  // namespace app
