/*
 * Brings the input sources of a session together and passes them all through apply, which gives
 * each to the engine and notes it for the recording. Each frame needs beforeStep, then the
 * engine's step, then afterStep; finish comes once at the end. Without a recorder the recording
 * half does nothing.
 */
#include "app/input_feed.h"

#include <utility>

#include "app/script_input.h"

namespace app {

InputFeed::InputFeed(const Options& options) {
  if (options.inputFile) script_.emplace(loadInputScript(*options.inputFile));
  if (options.bot) bot_.emplace(options.botReaction);
}

bool InputFeed::startRecording(const Options& options, plat::Engine& engine, std::string* error) {
  if (!options.recordFile && !options.board) return true;
  // The recorder is stored only once it is ready, so a failed open leaves recording() false.
  auto recorder = std::make_unique<InputRecorder>();
  if (options.recordFile && !recorder->open(options, engine.prefs().serialize(), error)) {
    *error = "--record " + options.recordFile->string() + ": " + *error;
    return false;
  }
  if (options.board) recorder->keepLines();
  recorder_ = std::move(recorder);
  return true;
}

const std::string& InputFeed::recordedLines() const {
  static const std::string kNone;
  return recorder_ ? recorder_->keptLines() : kNone;
}

void InputFeed::beforeStep(plat::Engine& engine, int64_t frame) {
  // Only lines of exactly this frame are fetched, so a frame number that is passed over loses its
  // lines.
  if (script_)
    for (const ScriptLine& line : script_->linesAt(frame))
      apply(engine, frame, line.input);
  if (bot_)
    for (const ScriptInput& input : bot_->nextInputs(engine))
      apply(engine, frame, input);
  // The queue is emptied first, so an input handed over during the loop waits for the next call
  // and cannot disturb the iteration.
  const std::vector<ScriptInput> handedOver = std::exchange(handedOver_, {});
  for (const ScriptInput& input : handedOver)
    apply(engine, frame, input);
}

void InputFeed::handOver(const ScriptInput& input) {
  handedOver_.push_back(input);
}

void InputFeed::afterStep(plat::Engine& engine, int64_t frame) {
  if (recorder_) recorder_->capture(frame, engine.input(), engine.screen());
}

bool InputFeed::finish(int64_t frames, std::string* error) {
  if (!recorder_ || recorder_->finish(frames, error)) return true;
  *error = "--record " + *error;
  return false;
}

void InputFeed::apply(plat::Engine& engine, int64_t frame, const ScriptInput& input) {
  applyScriptInput(engine, input);
  if (recorder_) recorder_->noteApplied(frame, input);
}

}  // namespace app
