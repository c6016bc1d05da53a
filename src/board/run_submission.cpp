/*
 * Turns a request body into a checked RunSubmission or one reason for turning it down. The field
 * helpers throw a Refusal at the first thing wrong, so parseRunSubmission is a plain list of
 * fields, and its catch blocks turn what was thrown into a SubmissionProblem. When several fields
 * are bad, the one read first is reported.
 */
#include "board/run_submission.h"

#include <limits>

#include "platform/data/data_loader.h"

namespace board {

namespace {

// Not derived from std::exception, so it reaches its own handler and its reason goes out without
// the "not JSON" prefix.
struct Refusal {
  std::string reason;
};

// The result refers into the body, which must outlive it.
const plat::Json& field(const plat::Json& body, const char* name) {
  const auto found = body.find(name);
  if (found == body.end()) throw Refusal{std::string("'") + name + "' is missing"};
  return *found;
}

std::string stringField(const plat::Json& body, const char* name, size_t maxBytes) {
  const plat::Json& value = field(body, name);
  if (!value.is_string()) throw Refusal{std::string("'") + name + "' must be a string"};
  const std::string& text = value.get_ref<const std::string&>();
  // Counts bytes, not characters, and is checked through a reference before the text is copied.
  if (text.size() > maxBytes)
    throw Refusal{std::string("'") + name + "' is longer than " + std::to_string(maxBytes) +
                  " bytes"};
  return text;
}

// Both bounds are inclusive, and the high one must not be negative, as it is cast to unsigned. A
// number written 5400.0 is no whole number here.
int64_t wholeField(const plat::Json& body, const char* name, int64_t low, int64_t high) {
  const plat::Json& value = field(body, name);
  if (!value.is_number_integer())
    throw Refusal{std::string("'") + name + "' must be a whole number"};
  // Non-negative numbers are read as unsigned: compare them so, before they can wrap.
  const bool inRange = value.is_number_unsigned()
                           ? value.get<uint64_t>() <= static_cast<uint64_t>(high) &&
                                 static_cast<int64_t>(value.get<uint64_t>()) >= low
                           : value.get<int64_t>() >= low && value.get<int64_t>() <= high;
  if (!inRange)
    throw Refusal{std::string("'") + name + "' must be from " + std::to_string(low) + " to " +
                  std::to_string(high)};
  // The range check has passed, so this conversion keeps the value. Without it,
  // 18446744073709551615 would come out as -1.
  return value.get<int64_t>();
}

plat::PreferenceValues prefsField(const plat::Json& body, const SubmissionLimits& limits) {
  const plat::Json& value = field(body, "prefs");
  if (!value.is_object()) throw Refusal{"'prefs' must be an object"};
  if (value.size() > limits.maxPrefsKeys)
    throw Refusal{"'prefs' has more than " + std::to_string(limits.maxPrefsKeys) + " keys"};
  std::string problem;
  // Written out as text again because the preferences parser takes text; its own complaint becomes
  // the reason.
  auto prefs = plat::parsePreferences(value.dump(), &problem);
  if (!prefs) throw Refusal{"'prefs': " + problem};
  return std::move(*prefs);
}

std::vector<app::ScriptLine> scriptField(const plat::Json& body, const SubmissionLimits& limits) {
  const std::string text = stringField(body, "script", limits.maxScriptBytes);
  try {
    return app::parseInputScript(text, "script");
  } catch (const app::ScriptError& e) {
    throw Refusal{std::string("'script': ") + e.what()};
  }
}

}  // namespace

bool validPlayerName(std::string_view name) {
  // The empty test comes first because front and back need at least one character.
  if (name.empty() || name.size() > 16 || name.front() == ' ' || name.back() == ' ') return false;
  // Bytes of 0x80 and up fail whether char is signed or not: they are either negative or above
  // 0x7e.
  for (char c : name)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

std::variant<RunSubmission, SubmissionProblem> parseRunSubmission(std::string_view body,
                                                                  const SubmissionLimits& limits) {
  try {
    const plat::Json json = plat::parseJson(std::string(body), "submission");
    if (!json.is_object()) throw Refusal{"the body must be a JSON object"};
    RunSubmission run;
    run.token = stringField(json, "token", 64);
    run.name = stringField(json, "name", 64);
    if (!validPlayerName(run.name))
      throw Refusal{"'name' must be 1 to 16 printable characters, without spaces at its ends"};
    run.version = stringField(json, "version", 64);
    run.prefs = prefsField(json, limits);
    run.script = scriptField(json, limits);
    run.ticks = wholeField(json, "ticks", 1, limits.maxTicks);
    run.score = wholeField(json, "score", 0, std::numeric_limits<int32_t>::max());
    // Ticks count from 0, so a run of 100 ticks ends with tick 99 and an input at 100 is refused.
    // Only the last line is looked at, which relies on the lines being in tick order.
    if (!run.script.empty() && run.script.back().frame >= run.ticks)
      throw Refusal{"'script' has inputs after the run's last tick"};
    return run;
  } catch (const Refusal& refusal) {
    return SubmissionProblem{refusal.reason};
  } catch (const std::exception& e) {
    return SubmissionProblem{std::string("the body is not JSON: ") + e.what()};
  }
}

}  // namespace board
