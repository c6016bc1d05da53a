#pragma once
// What happened in a frame, in order, for the headless trace: sounds asked for by name, log lines,
// screens loaded, retained panels shown or hidden, items collected or hit.

#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct FrameEvent {
  enum class Kind { Sound, Log, Screen, Panel, Item } kind;
  std::string text;
  bool shown = false;  // panels only
};

class FrameEvents {
 public:
  void add(FrameEvent::Kind kind, std::string_view text, bool shown = false) {
    if (recording_) events_.push_back({kind, std::string(text), shown});
  }
  const std::vector<FrameEvent>& events() const { return events_; }
  void clear() { events_.clear(); }
  // Off by default: only a trace needs them.
  void setRecording(bool recording) { recording_ = recording; }
  bool recording() const { return recording_; }

 private:
  std::vector<FrameEvent> events_;
  bool recording_ = false;
};

}  // namespace plat
