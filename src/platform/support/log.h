#pragma once
// The debug log: information, warning and error lines. Nobody in the game reads it; tests and the
// headless trace do.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_events.h"

namespace plat {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  // Every line since start (or since clear), in order.
  const std::vector<LogLine>& lines() const { return lines_; }
  // Lines written since the last call of takeFrameLines, for the per-frame trace.
  std::vector<LogLine> takeFrameLines();
  bool contains(std::string_view text) const;
  void clear() { lines_.clear(); frameStart_ = 0; }

  // Warnings and errors are echoed to standard error when set (the program does; tests don't).
  void setEcho(bool echo) { echo_ = echo; }
  // Every line is also reported to the frame's events (for the trace).
  void setEvents(FrameEvents* events) { events_ = events; }

 private:
  std::vector<LogLine> lines_;
  size_t frameStart_ = 0;
  bool echo_ = false;
  FrameEvents* events_ = nullptr;
};

// The log of the running engine (a process-wide fallback when no engine runs).
Log& log();

}  // namespace plat
