// Peak resident memory of the program itself in a ten-minute headless run played by the built-in
// player (tilerunner --headless --bot --seconds 600), as the kernel reports it when it exits.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

namespace {

constexpr const char* kSeconds = "600";

// Runs the program and gives its peak resident set in kilobytes; -1 when it fails.
long peakResidentKb() {
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    execl(TR_BINARY, TR_BINARY, "--headless", "--bot", "--seconds", kSeconds,
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return usage.ru_maxrss;
}

void BM_PeakMemoryOfTenMinuteBotRun(benchmark::State& state) {
  long kb = 0;
  for (auto _ : state)
    kb = peakResidentKb();
  if (kb < 0) return state.SkipWithError("tilerunner --headless --bot failed");
  state.counters["peak_rss_mb"] = static_cast<double>(kb) / 1024;
}

}  // namespace

BENCHMARK(BM_PeakMemoryOfTenMinuteBotRun)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
