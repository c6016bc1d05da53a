/*
 * Turns what the engine latched in each frame back into script lines. InputChanges remembers the
 * keys and the pointer as a replay would hold them and yields the differences; InputRecorder adds
 * screen changes and the inputs noted directly, and write sends each line to the file, to memory
 * or to both. Frames must come in rising order, because the script parser refuses a line that goes
 * back.
 */
#include "app/input_recorder.h"

#include <cstdio>
#include <type_traits>

namespace app {

namespace {

// Entry i belongs to held_[i] of InputChanges, so the order and the count have to match there.
constexpr std::array<std::pair<plat::Key, const char*>, 4> kScriptKeys{
    {{plat::Key::A, "A"}, {plat::Key::D, "D"}, {plat::Key::W, "W"}, {plat::Key::S, "S"}}};

// The presses and releases that take something held (or not) at the start of a frame to what the
// frame latched: went down, went up, held at the end. A press counts only on something not held
// and a release only on something held.
std::vector<bool> pressesFor(bool wasHeld, bool wentDown, bool wentUp, bool held) {
  // Both edges in one frame need the starting state to order them. A key held before and still
  // held gives release, press; if it ends up released, it gives release, press, release, since a
  // press on a held key would not count.
  if (wentDown && wentUp) {
    if (wasHeld)
      return held ? std::vector<bool>{false, true} : std::vector<bool>{false, true, false};
    return held ? std::vector<bool>{true, false, true} : std::vector<bool>{true, false};
  }
  if (wentDown) return {true};
  if (wentUp) return {false};
  return {};
}

PointerEvent::Phase phaseOf(bool press) {
  return press ? PointerEvent::Phase::Down : PointerEvent::Phase::Up;
}

std::string sizeText(const plat::ScreenSize& screen) {
  return std::to_string(screen.width) + " x " + std::to_string(screen.height);
}

// Seventeen significant digits bring back the same double, so a step of 1.0 / 60.0 replays
// exactly; plain %g would stop at six.
std::string exactNumber(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

}  // namespace

std::vector<ScriptInput> InputChanges::read(const plat::Input& input) {
  std::vector<ScriptInput> inputs;
  bool scriptKeyWentDown = false;
  for (size_t i = 0; i < kScriptKeys.size(); ++i) {
    const auto [key, name] = kScriptKeys[i];
    scriptKeyWentDown = scriptKeyWentDown || input.getKeyDown(key);
    for (bool press :
         pressesFor(held_[i], input.getKeyDown(key), input.getKeyUp(key), input.getKey(key)))
      inputs.push_back(KeyEvent{name, press});
    held_[i] = input.getKey(key);
  }
  // A frame in which a script key or the pointer went down gets no extra "any". The release
  // follows at once, so no "any" stays held into the next frame.
  if (input.anyKeyDown() && !scriptKeyWentDown && !input.pointerDown()) {
    inputs.push_back(KeyEvent{"any", true});
    inputs.push_back(KeyEvent{"any", false});
  }
  const plat::Vec2 at = input.pointerPosition();
  const auto presses =
      pressesFor(pointerHeld_, input.pointerDown(), input.pointerUp(), input.pointerHeld());
  for (bool press : presses)
    inputs.push_back(PointerEvent{phaseOf(press), at.x, at.y});
  // A press or release already carries the position, so a move is written only in frames without
  // one.
  if (presses.empty() && at != pointer_)
    inputs.push_back(PointerEvent{PointerEvent::Phase::Move, at.x, at.y});
  pointerHeld_ = input.pointerHeld();
  pointer_ = at;
  return inputs;
}

bool InputRecorder::open(const Options& options, const std::string& preferences,
                         std::string* error) {
  options_ = options;
  const std::filesystem::path& path = *options.recordFile;
  std::filesystem::path prefsCopy = path;
  // This appends to the full name and keeps the extension: run.txt gives run.txt.prefs.
  prefsCopy += ".prefs";
  if (!plat::writeFileAtomic(prefsCopy, preferences, error)) return false;
  if (!file_.open(path, error)) return false;
  // Set only after both files could be created, so after a failure write and finish leave the file
  // alone.
  toFile_ = true;
  // The size named here is the default one, from which a replay starts; the first capture adds a
  // screen line if the real one differs.
  file_.writeLine("# Tilerunner input recording: seed " + std::to_string(options.seed) + ", step " +
                  exactNumber(options.dt) + " s, screen " + sizeText(screen_) + ".");
  file_.writeLine("# The preferences it started with are in " + prefsCopy.filename().string() +
                  ".");
  return true;
}

void InputRecorder::noteApplied(int64_t frame, const ScriptInput& input) {
  // capture writes these three from the latched state, and writing them here too would double them
  // in the script.
  if (std::holds_alternative<KeyEvent>(input) || std::holds_alternative<PointerEvent>(input) ||
      std::holds_alternative<ScreenEvent>(input))
    return;
  write(frame, input);
}

void InputRecorder::capture(int64_t frame, const plat::Input& input,
                            const plat::ScreenSize& screen) {
  // The screen line goes ahead of the frame's keys and pointer, and a replay applies the lines of
  // a frame in this order.
  if (screen.width != screen_.width || screen.height != screen_.height ||
      !(screen.insets == screen_.insets)) {
    screen_ = screen;
    write(frame, ScreenEvent{screen.width, screen.height, screen.insets});
  }
  for (const ScriptInput& change : changes_.read(input))
    write(frame, change);
}

bool InputRecorder::finish(int64_t frames, std::string* error) {
  // With lines kept in memory alone there is no file to end, which counts as success.
  if (!toFile_) return true;
  std::string replay = "#   tilerunner --headless --frames " + std::to_string(frames) + " --seed " +
                       std::to_string(options_.seed) + " --dt " + exactNumber(options_.dt);
  if (options_.dataDir) replay += " --data " + options_.dataDir->string();
  replay += " --prefs COPY --input " + options_.recordFile->string();
  // Both closing lines begin with '#', so the parser drops them and the recording stays a valid
  // script.
  file_.writeLine("# " + std::to_string(frames) + " frames. To replay, copy " +
                  options_.recordFile->filename().string() +
                  ".prefs to COPY (a run writes its preferences) and run");
  file_.writeLine(replay);
  return file_.close(error);
}

void InputRecorder::write(int64_t frame, const ScriptInput& input) {
  const std::string line = formatScriptLine(frame, input);
  if (toFile_) file_.writeLine(line);
  if (keeping_) kept_.append(line).append("\n");
}

}  // namespace app
