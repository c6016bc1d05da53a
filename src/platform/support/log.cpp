/*
 * Stores each line, hands it to the events if set and, with echo on, prints it to stderr unless it
 * is Info. Taking a frame's lines moves a mark and removes nothing, so contains still finds them.
 */
#include "platform/support/log.h"

#include <cstdio>

namespace plat {

void Log::write(LogLevel level, std::string_view text) {
  lines_.push_back({level, std::string(text)});
  if (events_) events_->add(FrameEvent::Kind::Log, text);
  if (echo_ && level != LogLevel::Info) {
    // The precision bounds the print: a string_view need not end in a null.
    std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Warning ? "warning" : "error",
                 static_cast<int>(text.size()), text.data());
  }
}

std::vector<LogLine> Log::takeFrameLines() {
  std::vector<LogLine> out(lines_.begin() + static_cast<std::ptrdiff_t>(frameStart_), lines_.end());
  frameStart_ = lines_.size();
  return out;
}

bool Log::contains(std::string_view text) const {
  for (const auto& line : lines_)
    if (line.text == text) return true;
  return false;
}

}  // namespace plat
