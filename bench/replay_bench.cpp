// Re-plays per second on one core: the built-in player's recorded five-minute session
// (tilerunner --headless --bot --record) re-played by the board's replayer from its script, on a
// fresh engine each time, as a submission is.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "board/run_replay.h"

namespace {

constexpr int64_t kTicks = 5 * 60 * 60;
constexpr uint64_t kSeed = 7;

// The built-in player's inputs over kTicks, or empty when the program fails.
std::string recordedBotSession() {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("tilerunner-replay-bench-" + std::to_string(getpid()));
  const std::string command = std::string(TR_BINARY) + " --headless --bot --frames " +
                              std::to_string(kTicks) + " --seed " + std::to_string(kSeed) +
                              " --record " + file.string() + " >/dev/null";
  if (std::system(command.c_str()) != 0) return "";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(file);
  return text.str();
}

void BM_ReplayFiveMinuteSession(benchmark::State& state) {
  const std::string script = recordedBotSession();
  if (script.empty()) return state.SkipWithError("tilerunner --headless --bot --record failed");
  board::RunReplayer replayer(TR_DATA_DIR);
  const board::ReplayRequest request{kSeed, {}, app::parseInputScript(script, "bot"), kTicks};
  board::ReplayBounds bounds;
  bounds.maxTime = std::chrono::seconds(60);
  board::ReplayOutcome outcome;
  for (auto _ : state)
    outcome = replayer.replay(request, bounds);
  if (!outcome.finished) return state.SkipWithError(outcome.problem.c_str());
  using benchmark::Counter;
  const auto replays = static_cast<double>(state.iterations());
  state.counters["replays_per_second_per_core"] = Counter(replays, Counter::kIsRate);
  state.counters["ms_per_replay"] = Counter(replays / 1000, Counter::kIsRate | Counter::kInvert);
  state.counters["game_seconds"] = static_cast<double>(kTicks) / 60;
  state.counters["runs"] = outcome.runs;
  state.counters["score"] = static_cast<double>(outcome.score);
}

}  // namespace

BENCHMARK(BM_ReplayFiveMinuteSession)->Unit(benchmark::kMillisecond)->MinTime(3);

BENCHMARK_MAIN();
