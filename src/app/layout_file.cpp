/*
 * Builds layout lines in two parts, the frame number and everything after it, so that the second
 * part alone can be compared with the previous line's. LayoutFile::write skips a frame whose
 * second part is unchanged; otherwise it writes the joined line and remembers that part. Call open
 * before the first write, and close at the end to learn of failed writes.
 */
#include "app/layout_file.h"

#include "app/json_text.h"

namespace app {

namespace {

// `[a,b,c,d]`.
void appendFour(std::string& out, float a, float b, float c, float d) {
  out += '[';
  for (float value : {a, b, c, d}) {
    appendJsonNumber(out, value);
    out += ',';
  }
  // Overwrites the comma left after the fourth value.
  out.back() = ']';
}

// The line from the screen on: `,"screen":[...],"safe":[...],"texts":[...]}}`.
std::string layoutAfterFrame(const plat::ScreenSize& screen, std::span<const plat::TextBox> texts) {
  std::string out = ",\"screen\":[" + std::to_string(screen.width) + "," +
                    std::to_string(screen.height) + "],\"safe\":";
  const plat::ScreenInsets& edges = screen.insets;
  appendFour(out, edges.left, edges.top, edges.right, edges.bottom);
  out += ",\"texts\":[";
  for (const plat::TextBox& text : texts) {
    out += "{\"text\":";
    appendJsonString(out, text.text);
    out += ",\"box\":";
    const plat::Rect& box = text.extent;
    appendFour(out, box.x, box.y, box.width, box.height);
    out += "},";
  }
  // Each text leaves a trailing comma, which JSON forbids; with no texts the last character is the
  // array's '[' and must stay.
  if (!texts.empty()) out.pop_back();
  out += "]}}";
  return out;
}

// Opens the two objects that the "}}" at the end of `rest` closes.
std::string withFrame(int64_t frame, const std::string& rest) {
  return "{\"layout\":{\"frame\":" + std::to_string(frame) + rest;
}

}  // namespace

std::string formatLayoutLine(int64_t frame, const plat::ScreenSize& screen,
                             std::span<const plat::TextBox> texts) {
  return withFrame(frame, layoutAfterFrame(screen, texts));
}

bool LayoutFile::open(const std::filesystem::path& path, std::string* error) {
  // The part compared is never empty, so the first write after opening cannot match and always
  // gives a line, even when the same object is reopened.
  last_.clear();
  return file_.open(path, error);
}

void LayoutFile::write(int64_t frame, const plat::ScreenSize& screen,
                       std::span<const plat::TextBox> texts) {
  std::string rest = layoutAfterFrame(screen, texts);
  // The frame number is left out of the comparison: if frames 10 to 20 look alike, only frame 10
  // gets a line.
  if (rest == last_) return;
  file_.writeLine(withFrame(frame, rest));
  // Moved only after the line has been built from it.
  last_ = std::move(rest);
}

bool LayoutFile::close(std::string* error) {
  if (file_.close(error)) return true;
  *error = "--layout " + *error;
  return false;
}

}  // namespace app
