/*
 * Reads and writes the text form of inputs, one to a line: a frame number, a verb and its
 * arguments. parseInputScript splits the text, and each line passes through LineTokens, readFrame
 * and readInput, which picks the reader for the verb; the first bad token throws a ScriptError.
 * formatScriptLine goes the other way through the inputText overloads, which share the argument
 * words with the readers. ScriptPlayer then hands out the lines frame by frame.
 */
#include "app/input_script.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "app/text_numbers.h"
#include "platform/support/files.h"

namespace app {

namespace {

// '\r' counts as a space, so lines ending in "\r\n" read the same; '\n' is missing because
// parseInputScript has already split there.
constexpr std::string_view kSpaces = " \t\r\f\v";
// The two messages below spell out this limit and have to change with it.
constexpr uint64_t kLargestScreenSide = 32768;
constexpr std::string_view kScreenWidthExpected = "expected the width in pixels (1 to 32768)";
constexpr std::string_view kScreenHeightExpected = "expected the height in pixels (1 to 32768)";

// The words of a line, without its comment.
std::vector<std::string_view> splitWords(std::string_view line) {
  // Without a '#' find returns npos and substr keeps the whole line. A '#' cuts even inside a
  // word: "click Box#2" reads as "click Box".
  line = line.substr(0, line.find('#'));
  std::vector<std::string_view> words;
  size_t start = line.find_first_not_of(kSpaces);
  while (start != std::string_view::npos) {
    // The last word has no space after it, and min turns the resulting npos into the line's
    // length.
    const size_t end = std::min(line.find_first_of(kSpaces, start), line.size());
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kSpaces, end);
  }
  return words;
}

// The tokens of one line, read left to right. Errors name the file, the line, what was expected
// and what the line said so far after its frame number.
class LineTokens {
 public:
  // Holds views of the line and the file name, not copies, so both texts must outlive this object.
  LineTokens(std::string_view line, std::string_view fileName, int lineNumber)
      : fileName_(fileName), lineNumber_(lineNumber), tokens_(splitWords(line)) {}

  bool empty() const { return tokens_.empty(); }
  bool atEnd() const { return position_ == tokens_.size(); }
  int lineNumber() const { return lineNumber_; }

  // The next token; at the end of the line, fails with `expected`.
  std::string_view take(std::string_view expected) {
    if (position_ == tokens_.size()) fail(expected, std::nullopt);
    return tokens_[position_++];
  }

  // Fails about the token just taken.
  [[noreturn]] void rejectLast(std::string_view expected) {
    // Stepping back makes position_ point at the bad token, so that fail quotes only the words
    // before it. A take() must have come first, since position_ is unsigned and cannot go below 0.
    --position_;
    fail(expected, tokens_[position_]);
  }

  void expectEnd() {
    if (position_ < tokens_.size()) fail("expected end of line", tokens_[position_]);
  }

 private:
  [[noreturn]] void fail(std::string_view expected, std::optional<std::string_view> got) const {
    std::string message = std::string(fileName_) + ":" + std::to_string(lineNumber_) + ": ";
    message += expected;
    // Token 0 is the frame number, so there is something to quote only from position 2 on. For "3
    // key A dwn" the message ends "expected 'down' or 'up' after 'key A', got 'dwn'".
    if (position_ > 1) message.append(" after '").append(saidAfterFrame()).append("'");
    message += got ? ", got '" + std::string(*got) + "'" : ", got end of line";
    throw ScriptError(message);
  }

  // "key A" in "3 key A dwn" once "dwn" is being read.
  std::string saidAfterFrame() const {
    // Needs at least two tokens read, which fail checks before calling.
    std::string text(tokens_[1]);
    for (size_t i = 2; i < position_; ++i)
      text.append(" ").append(tokens_[i]);
    return text;
  }

  std::string_view fileName_;
  int lineNumber_;
  std::vector<std::string_view> tokens_;
  size_t position_ = 0;
};

// Pairs a word of the script with its value; choose looks tables of these up by word, wordFor by
// value.
template <typename T>
struct Choice {
  std::string_view word;
  T value;
};

// "expected 'down', 'move' or 'up'"
template <typename T>
std::string expectedOneOf(std::span<const Choice<T>> choices) {
  std::string text = "expected";
  for (size_t i = 0; i < choices.size(); ++i) {
    // Three choices are joined by ", " and " or ", two by " or " alone.
    text += i == 0 ? " " : (i + 1 == choices.size() ? " or " : ", ");
    text.append("'").append(choices[i].word).append("'");
  }
  return text;
}

// Takes one token and returns the value of the matching word. The error text is built from the
// same table, so a new entry is accepted and listed at once. No return is needed at the end
// because rejectLast throws.
template <typename T, size_t N>
T choose(LineTokens& tokens, const std::array<Choice<T>, N>& choices) {
  const std::string expected = expectedOneOf(std::span<const Choice<T>>(choices));
  const std::string_view word = tokens.take(expected);
  for (const Choice<T>& choice : choices) {
    if (choice.word == word) return choice.value;
  }
  tokens.rejectLast(expected);
}

float readCoordinate(LineTokens& tokens, std::string_view expected) {
  const auto value = parseReal(tokens.take(expected));
  // The text is parsed as a double, and converting one beyond the float range is undefined, so
  // 1e39 is refused before the cast.
  if (!value || std::fabs(*value) > FLT_MAX) tokens.rejectLast(expected);
  return static_cast<float>(*value);
}

// The words of the verbs' arguments, for reading and for writing.
constexpr std::array<Choice<std::string_view>, 5> kKeys{
    {{"A", "A"}, {"D", "D"}, {"W", "W"}, {"S", "S"}, {"any", "any"}}};
constexpr std::array<Choice<bool>, 2> kDirections{{{"down", true}, {"up", false}}};
constexpr std::array<Choice<bool>, 2> kSwitch{{{"on", true}, {"off", false}}};
constexpr std::array<Choice<PointerEvent::Phase>, 3> kPhases{{{"down", PointerEvent::Phase::Down},
                                                              {"move", PointerEvent::Phase::Move},
                                                              {"up", PointerEvent::Phase::Up}}};
constexpr std::array<Choice<AdEvent::Outcome>, 4> kOutcomes{{{"reward", AdEvent::Outcome::Reward},
                                                             {"close", AdEvent::Outcome::Close},
                                                             {"skip", AdEvent::Outcome::Skip},
                                                             {"fail", AdEvent::Outcome::Fail}}};

// The reverse of choose. A value without an entry is written as the table's first word, so a new
// enumerator needs its entry here to survive a round trip.
template <typename T, size_t N>
std::string_view wordFor(const std::array<Choice<T>, N>& choices, T value) {
  for (const Choice<T>& choice : choices)
    if (choice.value == value) return choice.word;
  return choices.front().word;
}

ScriptInput readKey(LineTokens& tokens) {
  const std::string_view key = choose(tokens, kKeys);
  return KeyEvent{std::string(key), choose(tokens, kDirections)};
}

ScriptInput readPointer(LineTokens& tokens) {
  const PointerEvent::Phase phase = choose(tokens, kPhases);
  const float x = readCoordinate(tokens, "expected the X position in pixels");
  const float y = readCoordinate(tokens, "expected the Y position in pixels");
  return PointerEvent{phase, x, y};
}

ScriptInput readClick(LineTokens& tokens) {
  // The name is a single token, so one that contains a space cannot be given.
  return ClickEvent{std::string(tokens.take("expected an object name"))};
}

ScriptInput readGui(LineTokens& tokens) {
  return GuiEvent{std::string(tokens.take("expected a button id"))};
}

ScriptInput readAd(LineTokens& tokens) {
  return AdEvent{choose(tokens, kOutcomes)};
}

// Takes no tokens; a word after "pause" is caught by expectEnd in readLine.
ScriptInput readPause(LineTokens&) {
  return PauseEvent{};
}

ScriptInput readHints(LineTokens& tokens) {
  return HintsEvent{choose(tokens, kSwitch)};
}

int readScreenSide(LineTokens& tokens, std::string_view expected) {
  const auto value = parseUnsigned(tokens.take(expected));
  // The upper limit makes the cast to int exact, and refusing 0 leaves readInset a side of at
  // least 1.
  if (!value || *value == 0 || *value > kLargestScreenSide) tokens.rejectLast(expected);
  return static_cast<int>(*value);
}

float readInset(LineTokens& tokens, std::string_view edge, int side) {
  const std::string expected =
      "expected the " + std::string(edge) + " inset in whole pixels, less than the screen's side";
  const auto value = parseUnsigned(tokens.take(expected));
  // Strictly less than the side, so at least one pixel stays uncovered.
  if (!value || *value >= static_cast<uint64_t>(side)) tokens.rejectLast(expected);
  return static_cast<float>(*value);
}

ScriptInput readScreen(LineTokens& tokens) {
  ScreenEvent screen;
  screen.width = readScreenSide(tokens, kScreenWidthExpected);
  screen.height = readScreenSide(tokens, kScreenHeightExpected);
  // The insets are optional only as a group: once one is given, all four must follow.
  if (tokens.atEnd()) return screen;
  // The edges that system bars and rounded corners cover: left, top, right, bottom.
  plat::ScreenInsets& in = screen.insets;
  in.left = readInset(tokens, "left", screen.width);
  in.top = readInset(tokens, "top", screen.height);
  // The right and bottom insets are measured against what the opposite edge leaves. With width
  // 1000 and left 100, right may be 0 to 899, so one column is still free.
  in.right = readInset(tokens, "right", screen.width - static_cast<int>(in.left));
  in.bottom = readInset(tokens, "bottom", screen.height - static_cast<int>(in.top));
  return screen;
}

using ReadInput = ScriptInput (*)(LineTokens&);

ScriptInput readInput(LineTokens& tokens) {
  // Serves reading only: inputText writes the verbs out itself, so a new verb has to be added in
  // both places. The chosen reader continues with the same tokens, now just after the verb.
  static constexpr std::array<Choice<ReadInput>, 8> kVerbs{{{"key", readKey},
                                                            {"pointer", readPointer},
                                                            {"click", readClick},
                                                            {"gui", readGui},
                                                            {"ad", readAd},
                                                            {"pause", readPause},
                                                            {"screen", readScreen},
                                                            {"hints", readHints}}};
  return choose(tokens, kVerbs)(tokens);
}

int64_t readFrame(LineTokens& tokens, int64_t earliest) {
  const std::string expected = "expected a frame number (a whole number from 0)";
  const auto frame = parseUnsigned(tokens.take(expected));
  // Compared while still unsigned, so the cast cannot turn a huge number into a negative frame.
  if (!frame || *frame > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    tokens.rejectLast(expected);
  }
  const auto value = static_cast<int64_t>(*frame);
  // An equal frame passes, so several inputs can share one: 5, 5, 7 is accepted, while 4 after 5
  // fails with "expected frame 5 or later".
  if (value < earliest) {
    tokens.rejectLast("expected frame " + std::to_string(earliest) +
                      " or later (inputs go in frame order)");
  }
  return value;
}

ScriptLine readLine(LineTokens& tokens, int64_t earliestFrame) {
  const int64_t frame = readFrame(tokens, earliestFrame);
  ScriptInput input = readInput(tokens);
  // Whatever the verb's reader left untaken is an error, so surplus arguments are not silently
  // ignored.
  tokens.expectEnd();
  return ScriptLine{frame, tokens.lineNumber(), std::move(input)};
}

// The shortest text that reads back as the same float (and within the float range), with '.'
// whatever the locale prints.
std::string coordinateText(float value) {
  // Tries more digits until the text reads back equal: 0.1f is done at six as "0.1". The range
  // test matters for the largest float, which nine digits round up to 3.40282347e+38, more than
  // readCoordinate accepts; ten digits bring it back inside.
  constexpr int kShortest = 6, kExact = 17;
  std::string text;
  for (int digits = kShortest; digits <= kExact; ++digits) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    text = buffer;
    for (char& c : text)
      if (std::string_view("+-0123456789eE").find(c) == std::string_view::npos) c = '.';
    const auto back = parseReal(text);
    if (back && std::fabs(*back) <= FLT_MAX && static_cast<float>(*back) == value) break;
  }
  return text;
}

// Each overload writes the arguments in the order in which the verb's reader takes them.
// formatScriptLine selects one by the type held in the variant, so a new kind of input needs its
// own overload.
std::string inputText(const KeyEvent& e) {
  return "key " + e.key + " " + std::string(wordFor(kDirections, e.down));
}
std::string inputText(const PointerEvent& e) {
  return "pointer " + std::string(wordFor(kPhases, e.phase)) + " " + coordinateText(e.x) + " " +
         coordinateText(e.y);
}
std::string inputText(const ClickEvent& e) {
  return "click " + e.objectName;
}
std::string inputText(const GuiEvent& e) {
  return "gui " + e.id;
}
std::string inputText(const AdEvent& e) {
  return "ad " + std::string(wordFor(kOutcomes, e.outcome));
}
std::string inputText(const PauseEvent&) {
  return "pause";
}
std::string inputText(const HintsEvent& e) {
  return "hints " + std::string(wordFor(kSwitch, e.on));
}
std::string inputText(const ScreenEvent& e) {
  std::string text = "screen " + std::to_string(e.width) + " " + std::to_string(e.height);
  // Default insets are left out, which gives the short form that readScreen also accepts.
  if (e.insets == plat::ScreenInsets{}) return text;
  // The order is the one readScreen expects. The cast drops any fraction, 47.6 becoming 47,
  // because the reader takes whole pixels only.
  for (float inset : {e.insets.left, e.insets.top, e.insets.right, e.insets.bottom})
    text += " " + std::to_string(static_cast<int>(inset));
  return text;
}

}  // namespace

std::string formatScriptLine(int64_t frame, const ScriptInput& input) {
  return std::to_string(frame) + " " +
         std::visit([](const auto& e) { return inputText(e); }, input);
}

std::vector<ScriptLine> parseInputScript(std::string_view text, std::string_view fileName) {
  std::vector<ScriptLine> lines;
  size_t start = 0;
  // The last line needs no newline: for "0 pause", seven characters long, end is 7 and start
  // becomes 8, which ends the loop. After a final newline one empty piece is read and yields
  // nothing.
  for (int lineNumber = 1; start <= text.size(); ++lineNumber) {
    const size_t end = std::min(text.find('\n', start), text.size());
    LineTokens tokens(text.substr(start, end - start), fileName, lineNumber);
    // Blank and comment lines add no entry but still count, so errors name the right line. The
    // frame of the last accepted line is the earliest that the next may have.
    if (!tokens.empty()) lines.push_back(readLine(tokens, lines.empty() ? 0 : lines.back().frame));
    start = end + 1;
  }
  return lines;
}

std::vector<ScriptLine> loadInputScript(const std::filesystem::path& path) {
  std::string error;
  const auto text = plat::readTextFile(path, &error);
  if (!text) throw ScriptError(error);
  return parseInputScript(*text, path.string());
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {
  // linesAt searches by halves and needs this order. The sort is stable so that inputs of the same
  // frame keep the order in which they were given.
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const ScriptLine& a, const ScriptLine& b) { return a.frame < b.frame; });
}

std::span<const ScriptLine> ScriptPlayer::linesAt(int64_t frame) const {
  // Finds the first line not before the frame, and the next search the first one after it. With
  // frames 3, 5, 5, 8, asking for 5 gives positions 1 and 3, so two lines; asking for 4 gives 1
  // twice, so none.
  const auto first =
      std::lower_bound(lines_.begin(), lines_.end(), frame,
                       [](const ScriptLine& line, int64_t wanted) { return line.frame < wanted; });
  const auto last =
      std::upper_bound(first, lines_.end(), frame,
                       [](int64_t wanted, const ScriptLine& line) { return wanted < line.frame; });
  // The span points into lines_ and is valid only as long as the player keeps them. Adding an
  // offset to data() avoids dereferencing the end iterator when nothing matches.
  return {lines_.data() + (first - lines_.begin()), static_cast<size_t>(last - first)};
}

}  // namespace app
