#pragma once
// Timed inputs replayed by the headless front, one per line: `FRAME VERB ARGS`. Frames count from
// 0 and never go back; '#' starts a comment; blank lines are ignored. An input at frame F is seen
// by frame F's per-frame calls.
//
//   12 key A|D|W|S|any down|up      a key goes down or up
//   12 pointer down|move|up X Y     the primary pointer, in pixels, y growing upwards
//   12 click NAME                   press and release the interface button of that object
//   12 gui NAME                     press and release the immediate-mode button with that id
//   12 ad reward|close|skip|fail    what the video advertisement on screen does now
//   12 pause                        the window asks for a pause (Escape, loss of focus, a hidden
//                                   page): a run pauses as by the play screen's pause button
//   12 screen W H [L T R B]         the screen is W x H pixels from this frame on, with the
//                                   edges left, top, right and bottom kept clear (default 0)
//   0  hints on|off                 the session shows the first-run hints from this frame on,
//                                   or none (a script without the line shows none)

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ui/screen_layout.h"

namespace app {

struct KeyEvent {
  std::string key;  // "A", "D", "W", "S" or "any"
  bool down;
  bool operator==(const KeyEvent&) const = default;
};

struct PointerEvent {
  enum class Phase { Down, Move, Up } phase;
  float x, y;
  bool operator==(const PointerEvent&) const = default;
};

struct ClickEvent {
  std::string objectName;
  bool operator==(const ClickEvent&) const = default;
};

struct GuiEvent {
  std::string id;
  bool operator==(const GuiEvent&) const = default;
};

struct AdEvent {
  enum class Outcome { Reward, Close, Skip, Fail } outcome;
  bool operator==(const AdEvent&) const = default;
};

struct PauseEvent {
  bool operator==(const PauseEvent&) const = default;
};

struct ScreenEvent {
  int width = 0, height = 0;
  plat::ScreenInsets insets;  // whole pixels
  bool operator==(const ScreenEvent&) const = default;
};

struct HintsEvent {
  bool on = false;
  bool operator==(const HintsEvent&) const = default;
};

using ScriptInput = std::variant<KeyEvent, PointerEvent, ClickEvent, GuiEvent, AdEvent, PauseEvent,
                                 ScreenEvent, HintsEvent>;

struct ScriptLine {
  int64_t frame;
  int lineNumber;  // counted from 1, for messages
  ScriptInput input;
};

// "FILE:LINE: <what was expected>, got '<token>'", or why the file could not be read.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One script line for an input, without its newline: "12 key D down", "40 pointer move 640 360.5".
// Parsing it gives the input back; coordinates keep every bit of their value.
std::string formatScriptLine(int64_t frame, const ScriptInput& input);

// The inputs in file order; throws ScriptError at the first bad line.
std::vector<ScriptLine> parseInputScript(std::string_view text, std::string_view fileName);
std::vector<ScriptLine> loadInputScript(const std::filesystem::path& path);

// Hands out, frame by frame, the inputs the front applies before that frame runs.
class ScriptPlayer {
 public:
  // Lines of one frame keep their order.
  explicit ScriptPlayer(std::vector<ScriptLine> lines);

  // The inputs of `frame`, in order; empty when there are none.
  std::span<const ScriptLine> linesAt(int64_t frame) const;

 private:
  std::vector<ScriptLine> lines_;
};

}  // namespace app
