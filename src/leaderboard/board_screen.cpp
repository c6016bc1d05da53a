/*
 * Requests a listing each time the screen is enabled, then redraws from the board's current
 * listing on every update, so the answer appears whenever it arrives. Any state but Ready shows a
 * status message with blank rows; Ready fills the rows and the player's own line.
 */
#include "leaderboard/board_screen.h"

#include "leaderboard/leaderboard.h"

namespace tr {

namespace {

void SetText(const plat::Handle<plat::TextLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

std::string MineLine(const BoardListing& listing) {
  // The player's place comes separately from the top rows, so it can be shown for a rank below
  // them.
  if (listing.mine.empty()) return "You are not on the board yet";
  const BoardPlace& place = listing.mine.front();
  return "You: rank " + std::to_string(place.rank) + " with " + std::to_string(place.score);
}

}  // namespace

void BoardScreen::onEnable() {
  if (Leaderboard* board = Leaderboard::Current()) board->RequestListing();
}

void BoardScreen::update() {
  const Leaderboard* board = Leaderboard::Current();
  // Checked every frame, since the board may be absent.
  if (!board) return ShowStatus(kNoBoard);
  const BoardListing& listing = board->Listing();
  switch (listing.state) {
    case BoardListing::State::Loading:
      return ShowStatus(kLoading);
    case BoardListing::State::Unreachable:
      return ShowStatus(kUnreachable);
    case BoardListing::State::Refused:
      return ShowStatus("The board refused:\n" + listing.problem);
    case BoardListing::State::Ready:
      break;
  }
  std::vector<std::string> nameLines, scoreLines;
  for (const BoardPlace& place : listing.top) {
    nameLines.push_back(std::to_string(place.rank) + ". " + place.name);
    scoreLines.push_back(std::to_string(place.score));
  }
  // Writing an empty text also removes an earlier loading or error message.
  SetText(status, listing.top.empty() ? kEmpty : "");
  ShowLines(nameLines, scoreLines, MineLine(listing));
}

void BoardScreen::ShowStatus(const std::string& text) {
  SetText(status, text);
  // Blanks the rows so that no old places stay beside the message.
  ShowLines({}, {}, "");
}

void BoardScreen::ShowLines(const std::vector<std::string>& nameLines,
                            const std::vector<std::string>& scoreLines,
                            const std::string& mineLine) {
  // The labels set the row count: with 10 labels and 3 places, rows 4 to 10 are blanked; with 12
  // places the last two are dropped.
  for (size_t i = 0; i < names.size(); ++i)
    SetText(names[i], i < nameLines.size() ? nameLines[i] : "");
  for (size_t i = 0; i < scores.size(); ++i)
    SetText(scores[i], i < scoreLines.size() ? scoreLines[i] : "");
  SetText(mine, mineLine);
}

}  // namespace tr
