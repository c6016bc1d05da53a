// Any text as an input script. The parser returns inputs in frame order or throws a ScriptError
// that names the file and line, never anything else; the player hands every input out at its frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/input_script.h"

namespace {

constexpr std::string_view kFileName = "moves.txt";

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<app::ScriptLine> lines;
  try {
    lines = app::parseInputScript(text, kFileName);
  } catch (const app::ScriptError& e) {
    const std::string_view message = e.what();
    check(message.substr(0, kFileName.size()) == kFileName && message.size() > kFileName.size() &&
          message[kFileName.size()] == ':');
    return 0;
  }
  const auto lineCount = static_cast<int64_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  for (size_t i = 0; i < lines.size(); ++i) {
    check(lines[i].frame >= 0 && lines[i].lineNumber >= 1 && lines[i].lineNumber <= lineCount);
    if (i > 0) {
      check(lines[i].frame >= lines[i - 1].frame);
      check(lines[i].lineNumber > lines[i - 1].lineNumber);
    }
  }
  const app::ScriptPlayer player(lines);
  for (const app::ScriptLine& line : lines) {
    const auto atFrame = player.linesAt(line.frame);
    check(std::any_of(atFrame.begin(), atFrame.end(), [&](const app::ScriptLine& other) {
      return other.lineNumber == line.lineNumber && other.input == line.input;
    }));
  }
  return 0;
}
