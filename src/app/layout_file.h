#pragma once
// The window front's layout lines (--layout): where the interface's texts lie on a drawn frame,
// one JSON object a line, so that a test of the real front (the browser's page, which has no
// other way out) can check that every text is on the screen and clear of its edges:
//
//   {"layout":{"frame":240,"screen":[780,1688],"safe":[0,0,0,0],
//              "texts":[{"text":"PLAY","box":[290.5,1202.0,199.0,48.0]},...]}}
//
// frame is the trace's number of the last tick the frame shows (-1 before the first), screen its
// size in pixels, safe the edges kept clear (left, top, right, bottom) and box a text's x, y, width
// and height (origin top-left, y down).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/support/files.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/screen_layout.h"

namespace app {

// One layout line, without its newline.
std::string formatLayoutLine(int64_t frame, const plat::ScreenSize& screen,
                             std::span<const plat::TextBox> texts);

// A layout file, written a line for each frame whose screen or texts differ from the last line's.
class LayoutFile {
 public:
  // Creates or truncates the file; false with a reason in *error.
  bool open(const std::filesystem::path& path, std::string* error);
  bool isOpen() const { return file_.isOpen(); }
  void write(int64_t frame, const plat::ScreenSize& screen, std::span<const plat::TextBox> texts);
  // Flushes and closes the file; false with the reason in *error when a write failed.
  bool close(std::string* error);

 private:
  plat::LineFile file_;
  std::string last_;  // what the last line said after its frame
};

}  // namespace app
