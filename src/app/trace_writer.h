#pragma once
// The headless front's per-frame trace: one JSON object per frame, one per line, with the keys
// frame, t, screen, runner, lane, anim, speed, distance, coin, life, revivalCount, events in
// that order. Absent values are null. The same frames give the same bytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/support/files.h"

namespace app {

// What happened in a frame, in order: {"sound":"Step"}, {"log":"Hit"}, {"screen":"Title"},
// {"panel":"savemeGroup","shown":true}, {"item":"Coin"}.
struct TraceEvent {
  enum class Kind { Sound, Log, Screen, Panel, Item } kind;
  std::string text;
  bool shown = false;  // panels only
};

struct TraceFrame {
  int64_t frame;
  double t;
  std::optional<std::string> screen;
  std::optional<glm::vec3> runner;
  std::optional<std::string> lane, anim;
  std::optional<float> speed, distance, coin, life;
  std::optional<int> revivalCount;
  std::vector<TraceEvent> events;
};

// One line of the trace, without its newline.
std::string formatTraceLine(const TraceFrame& frame);

// A trace file written one frame per call.
class TraceFile {
 public:
  // Creates or truncates the file; false with a reason in *error.
  bool open(const std::filesystem::path& path, std::string* error);
  void write(const TraceFrame& frame);
  // Flushes and closes the file; false with the reason in *error when a write failed (a full
  // disk). A trace never opened closes without fault.
  bool close(std::string* error);

 private:
  plat::LineFile file_;
  std::string line_;  // reused from frame to frame
};

}  // namespace app
