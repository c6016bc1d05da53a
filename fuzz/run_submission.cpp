// Any bytes as the body of a run submission. The parser gives a submission whose every field is
// within its limits, or a reason; it never throws, crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/run_submission.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const board::SubmissionLimits limits{4096, 16, 3600};
  const auto parsed = board::parseRunSubmission(body, limits);
  if (const auto* problem = std::get_if<board::SubmissionProblem>(&parsed)) {
    check(!problem->reason.empty());
    return 0;
  }
  const board::RunSubmission& run = std::get<board::RunSubmission>(parsed);
  check(board::validPlayerName(run.name));
  check(run.ticks >= 1 && run.ticks <= limits.maxTicks && run.score >= 0);
  check(run.prefs.size() <= limits.maxPrefsKeys);
  for (const app::ScriptLine& line : run.script)
    check(line.frame >= 0 && line.frame < run.ticks);
  return 0;
}
