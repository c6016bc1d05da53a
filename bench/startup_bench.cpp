// Start-up: from starting the process to its first presented frame, and to the first frame of
// the title screen (after the splash has watched the world being built). Each iteration starts
// tr_startup_probe afresh (it sits beside this program) under the same display.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "frame_samples.h"

namespace {

constexpr int kStarts = 5;

long long monotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::filesystem::path probePath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tr_startup_probe";
}

// Starts the probe and reads the two moments it prints; false when it fails.
bool startOnce(const std::string& probe, long long& launched, long long& firstFrame,
               long long& title) {
  int out[2];
  if (pipe(out) != 0) return false;
  launched = monotonicNanos();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(probe.c_str(), probe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  FILE* reply = fdopen(out[0], "r");
  const bool read = reply && std::fscanf(reply, "%lld %lld", &firstFrame, &title) == 2;
  if (reply) std::fclose(reply);
  int status = 0;
  waitpid(child, &status, 0);
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartUp(benchmark::State& state) {
  const std::string probe = probePath().string();
  bench::FrameSamples firstFrameMs(kStarts), titleMs(kStarts);
  for (auto _ : state) {
    long long launched = 0, firstFrame = 0, title = 0;
    if (!startOnce(probe, launched, firstFrame, title))
      return state.SkipWithError("tr_startup_probe failed (is there a display?)");
    firstFrameMs.add(static_cast<double>(firstFrame - launched) / 1e6);
    titleMs.add(static_cast<double>(title - launched) / 1e6);
    state.SetIterationTime(static_cast<double>(firstFrame - launched) / 1e9);
  }
  state.counters["first_frame_ms"] = firstFrameMs.median();
  state.counters["first_frame_max_ms"] = firstFrameMs.percentile(1);
  state.counters["title_ms"] = titleMs.median();
  state.counters["starts"] = static_cast<double>(firstFrameMs.size());
}

}  // namespace

BENCHMARK(BM_StartUp)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
