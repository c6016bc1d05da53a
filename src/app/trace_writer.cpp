/*
 * Builds the JSON text of a trace frame by appending to one string. appendTraceLine writes the
 * keys in a fixed order and leaves the values to small append functions; appendOptional takes such
 * a function as a parameter and puts null for an absent value. formatTraceLine returns a fresh
 * string, while TraceFile::write refills its own and hands it to the line file.
 */
#include "app/trace_writer.h"

#include <string_view>

#include "app/json_text.h"

namespace app {

namespace {

// A comma goes before every key but an object's first.
void appendKey(std::string& out, std::string_view key) {
  // The last character tells whether this key is the object's first, so the opening brace must
  // already be in out; back() on an empty string is undefined.
  if (out.back() != '{') out += ',';
  appendJsonString(out, key);
  out += ':';
}

template <typename T, typename AppendValue>
void appendOptional(std::string& out, const std::optional<T>& value, AppendValue append) {
  if (value) {
    append(out, *value);
  } else {
    out += "null";
  }
}

void appendVector(std::string& out, const glm::vec3& v) {
  out += '{';
  appendKey(out, "x");
  appendJsonNumber(out, v.x);
  appendKey(out, "y");
  appendJsonNumber(out, v.y);
  appendKey(out, "z");
  appendJsonNumber(out, v.z);
  out += '}';
}

std::string_view eventKey(TraceEvent::Kind kind) {
  switch (kind) {
    case TraceEvent::Kind::Sound:
      return "sound";
    case TraceEvent::Kind::Log:
      return "log";
    case TraceEvent::Kind::Screen:
      return "screen";
    case TraceEvent::Kind::Panel:
      return "panel";
    case TraceEvent::Kind::Item:
      return "item";
  }
  return "event";
}

void appendEvent(std::string& out, const TraceEvent& event) {
  out += '{';
  appendKey(out, eventKey(event.kind));
  appendJsonString(out, event.text);
  if (event.kind == TraceEvent::Kind::Panel) {
    appendKey(out, "shown");
    out += event.shown ? "true" : "false";
  }
  out += '}';
}

void appendEvents(std::string& out, const std::vector<TraceEvent>& events) {
  out += '[';
  for (size_t i = 0; i < events.size(); ++i) {
    // appendKey's comma rule does not cover arrays, so the index decides here: no events give [],
    // and two events get one comma between them.
    if (i > 0) out += ',';
    appendEvent(out, events[i]);
  }
  out += ']';
}

// This and the two functions below fix the value's type, so that each can be passed to
// appendOptional by name.
void appendText(std::string& out, const std::string& text) {
  appendJsonString(out, text);
}
void appendNumber(std::string& out, float value) {
  appendJsonNumber(out, value);
}
void appendInteger(std::string& out, int64_t value) {
  out += std::to_string(value);
}

void appendTraceLine(std::string& out, const TraceFrame& f) {
  out += '{';
  appendKey(out, "frame");
  appendInteger(out, f.frame);
  appendKey(out, "t");
  appendJsonNumber(out, f.t);
  appendKey(out, "screen");
  appendOptional(out, f.screen, appendText);
  appendKey(out, "runner");
  appendOptional(out, f.runner, appendVector);
  appendKey(out, "lane");
  appendOptional(out, f.lane, appendText);
  appendKey(out, "anim");
  appendOptional(out, f.anim, appendText);
  appendKey(out, "speed");
  appendOptional(out, f.speed, appendNumber);
  appendKey(out, "distance");
  appendOptional(out, f.distance, appendNumber);
  appendKey(out, "coin");
  appendOptional(out, f.coin, appendNumber);
  appendKey(out, "life");
  appendOptional(out, f.life, appendNumber);
  appendKey(out, "revivalCount");
  appendOptional(out, f.revivalCount, appendInteger);
  appendKey(out, "events");
  appendEvents(out, f.events);
  out += '}';
}

}  // namespace

std::string formatTraceLine(const TraceFrame& frame) {
  std::string line;
  appendTraceLine(line, frame);
  return line;
}

bool TraceFile::open(const std::filesystem::path& path, std::string* error) {
  return file_.open(path, error);
}

bool TraceFile::close(std::string* error) {
  // On failure the option's name goes in front of the reason, so error must not be null.
  if (file_.close(error)) return true;
  *error = "--trace " + *error;
  return false;
}

void TraceFile::write(const TraceFrame& frame) {
  // appendTraceLine adds to what is there, so without this each line would repeat all the earlier
  // ones.
  line_.clear();
  appendTraceLine(line_, frame);
  file_.writeLine(line_);
}

}  // namespace app
