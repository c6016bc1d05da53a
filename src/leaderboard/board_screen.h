#pragma once
// The title's board screen: the top ten of the all-time board (place and name in one column, the
// score in the next) and the player's own place, asked of the board each time the screen opens;
// while the answer is on its way, when the board cannot be reached or refuses, or when no board
// is set, the status line says so.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/text_label.h"

namespace tr {

class BoardScreen : public plat::Component {
 public:
  plat::Handle<plat::TextLabel> status;
  std::vector<plat::Handle<plat::TextLabel>> names;   // one a line: "1. Ada"
  std::vector<plat::Handle<plat::TextLabel>> scores;  // beside each name
  plat::Handle<plat::TextLabel> mine;                 // the player's own place

  static constexpr const char* kNoBoard = "No leaderboard is set up.\nStart the game with --board.";
  static constexpr const char* kLoading = "Loading the board...";
  static constexpr const char* kUnreachable = "The board cannot be reached.\nTry again later.";
  static constexpr const char* kEmpty = "No runs on the board yet.";

  void onEnable() override;
  void update() override;

  template <class V>
  void fields(V& v) {
    v("status", status);
    v("names", names);
    v("scores", scores);
    v("mine", mine);
  }

 private:
  void ShowStatus(const std::string& text);
  void ShowLines(const std::vector<std::string>& nameLines,
                 const std::vector<std::string>& scoreLines, const std::string& mineLine);
};

}  // namespace tr
