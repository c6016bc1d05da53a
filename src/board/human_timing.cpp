/*
 * Judges a script by the ticks its inputs are stamped with and words the first problem it finds.
 * One pass compares each tap with the latest earlier tick in which something showed; the other
 * turns the inputs into hold lengths and looks for one length that dominates. Nothing is kept
 * between calls.
 */
#include "board/human_timing.h"

#include <algorithm>
#include <map>

namespace board {

namespace {

bool isTap(const app::ScriptInput& input) {
  if (const auto* pointer = std::get_if<app::PointerEvent>(&input))
    return pointer->phase == app::PointerEvent::Phase::Down;
  return std::holds_alternative<app::ClickEvent>(input) ||
         std::holds_alternative<app::GuiEvent>(input);
}

// The first tap sooner after the last thing shown before it than a person reacts.
std::optional<std::string> tooQuickTap(const std::vector<app::ScriptLine>& script,
                                       const std::vector<int64_t>& shownTicks, double tick) {
  for (const app::ScriptLine& line : script) {
    if (!isTap(line.input)) continue;
    // Shown in tick s, it is on screen from the end of s: a tap applied before tick s + 1 comes
    // at once.
    auto after = std::lower_bound(shownTicks.begin(), shownTicks.end(), line.frame);
    // A screen shown in the tap's own tick does not count, since inputs are applied before the
    // tick is stepped. With no earlier one, the tap has nothing to answer.
    if (after == shownTicks.begin()) continue;
    // Shown in tick 10 and tapped in tick 16 makes 16 - 10 - 1 = 5 ticks, 83 ms at 1/60 s: too
    // quick. A tap in tick 18 has 116 ms and passes.
    const double reaction = static_cast<double>(line.frame - *std::prev(after) - 1) * tick;
    if (reaction < kFastestReaction)
      return "a tap at tick " + std::to_string(line.frame) + " came " +
             std::to_string(static_cast<int>(reaction * 1000)) +
             " ms after what it answers showed, sooner than a person reacts (" +
             std::to_string(static_cast<int>(kFastestReaction * 1000)) + " ms)";
  }
  return std::nullopt;
}

// How many ticks each press was held: a key or the pointer from down to up, a click none.
std::vector<int64_t> holdLengths(const std::vector<app::ScriptLine>& script) {
  std::vector<int64_t> holds;
  std::map<std::string, int64_t> downSince;  // "key A", "pointer"
  for (const app::ScriptLine& line : script) {
    std::string what;
    bool down = false;
    if (const auto* key = std::get_if<app::KeyEvent>(&line.input)) {
      what = "key " + key->key;
      down = key->down;
    } else if (const auto* pointer = std::get_if<app::PointerEvent>(&line.input)) {
      if (pointer->phase == app::PointerEvent::Phase::Move) continue;
      what = "pointer";
      down = pointer->phase == app::PointerEvent::Phase::Down;
    } else {
      // Clicks and GUI events have no matching release line, so they count as holds of 0 ticks.
      if (isTap(line.input)) holds.push_back(0);
      continue;
    }
    if (down) {
      // A repeated down without an up between keeps the first tick, so the hold is measured from
      // the real press.
      downSince.try_emplace(what, line.frame);
    } else if (auto held = downSince.find(what); held != downSince.end()) {
      // Down at 40 and up at 43 is a hold of 3. An up without a down, or a press never released,
      // adds nothing.
      holds.push_back(line.frame - held->second);
      downSince.erase(held);
    }
  }
  return holds;
}

std::optional<std::string> evenRhythm(const std::vector<app::ScriptLine>& script) {
  const std::vector<int64_t> holds = holdLengths(script);
  // This also keeps the count below from being empty, which max_element's result must not be when
  // it is read.
  if (static_cast<int>(holds.size()) < kRhythmPresses) return std::nullopt;
  std::map<int64_t, size_t> count;
  for (int64_t hold : holds)
    ++count[hold];
  const auto most = std::max_element(
      count.begin(), count.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  // Of 10 holds, 9 alike still pass and 10 alike do not.
  if (static_cast<double>(most->second) <= kSameHoldShare * static_cast<double>(holds.size()))
    return std::nullopt;
  return std::to_string(most->second) + " of " + std::to_string(holds.size()) +
         " presses were held exactly " + std::to_string(most->first) +
         " ticks: timing no person keeps across a run (at most " +
         std::to_string(static_cast<int>(kSameHoldShare * 100)) + "% alike)";
}

}  // namespace

std::optional<std::string> inhumanTiming(const std::vector<app::ScriptLine>& script,
                                         const std::vector<int64_t>& shownTicks, double tick) {
  if (auto problem = tooQuickTap(script, shownTicks, tick)) return problem;
  return evenRhythm(script);
}

}  // namespace board
