// tr_bench_table RESULTS_DIR: prints the table of ./bench.sh from what the benchmark programs
// left in RESULTS_DIR — Google Benchmark JSON (simulation, draw, startup, memory) and plain
// "key value" lines (machine.txt, callgrind.txt, page_size.txt, phone_frames.txt, soak.txt,
// difficulty.txt, economy.txt) — each measure beside its target.
// A missing file leaves its rows out with the reason.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Counters = std::map<std::string, double>;

// The counters of each benchmark (by name up to the first '/') of a Google Benchmark JSON file.
std::map<std::string, Counters> readBenchmarks(const fs::path& file) {
  std::map<std::string, Counters> out;
  std::ifstream in(file);
  if (!in) return out;
  // With exceptions turned off, broken JSON comes back as a discarded value, so a half-written
  // file ends like a missing one: an empty map.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.contains("benchmarks")) return out;
  for (const auto& b : json["benchmarks"]) {
    // A benchmark that stopped with an error is left out altogether, so its rows report no results
    // instead of showing half-filled counters.
    if (b.contains("error_occurred") && b["error_occurred"].get<bool>()) continue;
    const std::string name = b["name"].get<std::string>();
    // "BM_GameFrame/iterations:3600" is filed under "BM_GameFrame"; without a slash, find gives
    // npos and substr keeps the whole name. Entries that share a name share one map, where the
    // later value of a key wins.
    Counters& counters = out[name.substr(0, name.find('/'))];
    for (const auto& [key, value] : b.items())
      if (value.is_number()) counters[key] = value.get<double>();
  }
  return out;
}

// Takes the first entry whose name starts with the given text and that has a label, since the
// names in the file may carry a suffix after a slash. Gives empty text when there is none.
std::string labelOf(const fs::path& file, const std::string& benchmark) {
  std::ifstream in(file);
  if (!in) return {};
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.contains("benchmarks")) return {};
  for (const auto& b : json["benchmarks"])
    if (b["name"].get<std::string>().rfind(benchmark, 0) == 0 && b.contains("label"))
      return b["label"].get<std::string>();
  return {};
}

// "key rest of line" pairs.
std::map<std::string, std::string> readPairs(const fs::path& file) {
  std::map<std::string, std::string> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const size_t space = line.find(' ');
    // Splits at the first space only, so values may hold spaces. A key followed by a space and
    // nothing else gets an empty value, while a line without a space is dropped; callers tell the
    // two apart with count.
    if (space != std::string::npos) out[line.substr(0, space)] = line.substr(space + 1);
  }
  return out;
}

// Gives nothing both for an unknown benchmark and for an unknown key. The row functions test one
// counter this way and then dereference others of the same benchmark unchecked, so a benchmark has
// to write those together.
std::optional<double> counter(const std::map<std::string, Counters>& all, const std::string& b,
                              const std::string& key) {
  const auto it = all.find(b);
  if (it == all.end()) return std::nullopt;
  const auto c = it->second.find(key);
  if (c == it->second.end()) return std::nullopt;
  return c->second;
}

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Pads the columns to fixed widths; longer text pushes the next column to the right and is not
// cut. It returns void, which lets the row functions leave early with "return row(...)".
void row(const std::string& measure, const std::string& value, const std::string& target = "",
         const std::string& verdict = "") {
  std::printf("%-44s %-46s %-16s %s\n", measure.c_str(), value.c_str(), target.c_str(),
              verdict.c_str());
}

const char* verdict(bool met) {
  return met ? "met" : "MISSED";
}

void simulationRows(const fs::path& dir) {
  const auto sim = readBenchmarks(dir / "simulation.json");
  const auto game = counter(sim, "BM_GameFrame", "median_us");
  const auto empty = counter(sim, "BM_EmptyFrame", "median_us");
  // Both medians are needed, as the ratio below divides one by the other.
  if (!game || !empty) return row("simulation", "no results (tr_simulation_bench failed)");
  const double gameP99 = *counter(sim, "BM_GameFrame", "p99_us");
  row("simulation: game frame, headless --bot",
      "median " + fixed(*game, 2) + " us, p99 " + fixed(gameP99, 2) + " us", "<= 10 us",
      verdict(*game <= 10));
  row("  empty engine frame, " + fixed(*counter(sim, "BM_EmptyFrame", "objects"), 0) + " objects",
      "median " + fixed(*empty, 3) + " us, p99 " +
          fixed(*counter(sim, "BM_EmptyFrame", "p99_us"), 3) + " us");
  row("  ratio game / empty (medians)", fixed(*game / *empty, 0) + " x");
  row("  ratio p99 / median, game frame", fixed(gameP99 / *game, 2) + " x");
  if (const auto fastest = counter(sim, "BM_FastestPassFrame", "median_us")) {
    const double fastestP99 = *counter(sim, "BM_FastestPassFrame", "p99_us");
    // The target is relative to the benchmark's own median: with a median of 5 us, the 99th
    // percentile may reach 10 us. This row is left out when the benchmark gave no result.
    row("  the fastest of " + fixed(*counter(sim, "BM_FastestPassFrame", "passes"), 0) +
            " passes a frame",
        "median " + fixed(*fastest, 2) + " us, p99 " + fixed(fastestP99, 2) + " us (" +
            fixed(fastestP99 / *fastest, 2) + " x)",
        "p99 <= 2 x", verdict(fastestP99 <= 2 * *fastest));
  }
  const auto cg = readPairs(dir / "callgrind.txt");
  if (cg.count("game") && cg.count("empty")) {
    const std::string& counted = cg.at("game");  // empty when callgrind failed
    // strtod turns empty text into 0, which would meet the target, so a failed count has to be
    // ruled out first.
    row("  instructions per frame (callgrind)", counted + " game, " + cg.at("empty") + " empty",
        "<= 25000 game",
        verdict(!counted.empty() && std::strtod(counted.c_str(), nullptr) <= 25000));
  }

  const auto plain = counter(sim, "BM_SteadyAllocations", "allocs_per_frame");
  if (!plain) return;
  const double most = *counter(sim, "BM_SteadyAllocations", "allocs_max");
  const double frames = *counter(sim, "BM_SteadyAllocations", "frames");
  const double effectFrames = *counter(sim, "BM_SteadyAllocations", "effect_frames");
  // The verdict rests on the worst frame and not on the mean: a single allocation in 10000 frames
  // shows a mean of 0.0001 and still misses the target.
  row("heap allocations per steady frame",
      "mean " + fixed(*plain, 4) + ", at most " + fixed(most, 0) + " in a frame", "0",
      verdict(most == 0));
  row("  frames (with collection effects)",
      fixed(frames, 0) + " (" + fixed(effectFrames, 0) + ", " +
          fixed(*counter(sim, "BM_SteadyAllocations", "allocs_per_effect_frame"), 1) +
          " allocations each)");
}

// The triangles of a game frame and the meshes that hand over the most of them.
void trianglesRow(const Counters& frame) {
  const auto median = frame.find("triangles_median");
  if (median == frame.end()) return;
  const std::string prefix = "triangles_of ";
  std::vector<std::pair<double, std::string>> meshes;
  // Mesh names travel inside the counter keys, after the prefix. Putting the number first in the
  // pair makes the sort below go by triangles, with the name deciding between equals.
  for (const auto& [key, triangles] : frame)
    if (key.rfind(prefix, 0) == 0) meshes.emplace_back(triangles, key.substr(prefix.size()));
  // Sorting through reverse iterators leaves the largest first.
  std::sort(meshes.rbegin(), meshes.rend());
  std::string most;
  // Lists three meshes at most, or fewer when the frame has fewer. The explicit size_t gives both
  // arguments of min the same type.
  for (size_t i = 0; i < std::min<size_t>(meshes.size(), 3); ++i)
    most += ", " + meshes[i].second + " " + fixed(meshes[i].first, 0);
  row("  triangles per frame", "median " + fixed(median->second, 0) + most);
}

void drawRows(const fs::path& dir) {
  const auto draw = readBenchmarks(dir / "draw.json");
  const auto median = counter(draw, "BM_DrawGameFrame", "median_ms");
  // Leaving here also drops the gather and the clear-and-swap rows further down, although other
  // benchmarks supply them.
  if (!median) return row("drawing", "no results (no window front or no display)");
  const double calls = *counter(draw, "BM_DrawGameFrame", "draw_calls_max");
  row("drawing: game frame 1280 x 720, xvfb",
      "median " + fixed(*median, 2) + " ms, p99 " +
          fixed(*counter(draw, "BM_DrawGameFrame", "p99_ms"), 2) + " ms",
      "<= 4 ms", verdict(*median <= 4));
  row("  draw calls per frame",
      "median " + fixed(*counter(draw, "BM_DrawGameFrame", "draw_calls_median"), 0) + ", at most " +
          fixed(calls, 0),
      "<= 150", verdict(calls <= 150));
  trianglesRow(draw.count("BM_DrawGameFrame") ? draw.at("BM_DrawGameFrame") : Counters{});
  // Dereferences without a check, so it is used only once floor_ratio has been found; the game's
  // and the quad's figures are expected to come with that ratio.
  const auto get = [&](const std::string& key) { return *counter(draw, "BM_DrawGameFrame", key); };
  if (counter(draw, "BM_DrawGameFrame", "floor_ratio")) {
    row("  ratio to a full-screen quad, same shader",
        fixed(get("floor_ratio"), 2) + " x (quad median " + fixed(get("floor_median_ms"), 2) +
            " ms, frames interleaved)",
        "<= 1.4 x", verdict(get("floor_ratio") <= 1.4));
    row("  CPU per frame: submitting thread",
        "median " + fixed(get("main_cpu_ms"), 2) + " ms (quad " +
            fixed(get("floor_main_cpu_ms"), 2) + " ms)",
        "<= 1.0 ms", verdict(get("main_cpu_ms") <= 1.0));
    row("  CPU per frame: driver's worker threads",
        "median " + fixed(get("worker_cpu_ms"), 2) + " ms (quad " +
            fixed(get("floor_worker_cpu_ms"), 2) + " ms)");
  }
  // This and the next rows each test for their own counter, so results that lack one lose that row
  // alone.
  if (const auto submit = counter(draw, "BM_DrawGameFrame", "submit_cpu_ms"))
    row("  submitting thread in the renderer's calls",
        "median " + fixed(*submit, 2) + " ms (the rest: the swap)");
  if (const auto gather = counter(draw, "BM_GatherFrame", "median_us"))
    row("  gathering the scene alone, no context",
        "median " + fixed(*gather, 0) + " us, p99 " +
            fixed(*counter(draw, "BM_GatherFrame", "p99_us"), 0) + " us");
  if (const auto clear = counter(draw, "BM_ClearAndSwap", "median_ms"))
    row("  clear and swap only", "median " + fixed(*clear, 2) + " ms, p99 " +
                                     fixed(*counter(draw, "BM_ClearAndSwap", "p99_ms"), 2) + " ms");
  row("  context", labelOf(dir / "draw.json", "BM_DrawGameFrame"));
  if (const auto samples = counter(draw, "BM_DrawGameFrame", "samples"))
    row("  samples per pixel (game and quad alike)", fixed(*samples, 0));
}

// phone_frames.txt of web/test/frames.test.mjs: "game_KEY" and "quad_KEY" figures of frames,
// within (share of frames within a refresh), median and worst (ms).
void phonePageRows(const fs::path& dir) {
  // Not const, because operator[] is used on it below: a key that is absent reads as empty text,
  // and as 0 once it is converted.
  auto page = readPairs(dir / "phone_frames.txt");
  if (!page.count("game_within") || !page.count("quad_within"))
    return row("phone page", "no results (see phone_frames.log)");
  const auto get = [&](const std::string& key) { return std::strtod(page[key].c_str(), nullptr); };
  const auto figures = [&](const std::string& of) {
    // The share is stored as a fraction, so 0.987 is printed as 99 %.
    return fixed(get(of + "_within") * 100, 0) + " % within a refresh, worst " +
           fixed(get(of + "_worst"), 0) + " ms (median " + fixed(get(of + "_median"), 1) + ")";
  };
  row("phone page: " + page["seconds"] + " s of --bot, 390 x 844 x 3", figures("game"));
  row("  full-screen quad, same page and samples", figures("quad"));
  // When no quad frame came within a refresh, a dash replaces the share's quotient, which would
  // divide by zero. Otherwise 0.95 for the game and 0.97 for the quad give 0.98.
  row("  ratio game / quad",
      "median " + fixed(get("game_median") / get("quad_median"), 2) + " x, worst " +
          fixed(get("game_worst") / get("quad_worst"), 2) + " x, share within a refresh " +
          (get("quad_within") > 0 ? fixed(get("game_within") / get("quad_within"), 2) : "-"));
  row("  drawn at", page["size"] + ", " + page["samples"] + " samples, 3D picture at " +
                        page["scale_last"] + " (lowest " + page["scale_lowest"] + ")");
}

// page_size.txt: the bytes a first visit downloads as files ("bytes"), gzip- and
// brotli-compressed.
void pageSizeRows(const fs::path& dir) {
  const auto size = readPairs(dir / "page_size.txt");
  if (!size.count("gzip")) return row("page download", "no results (see web-build.log)");
  // A KB is 1000 bytes here, so 431200 bytes print as 431.2 KB. at throws on a missing key, so
  // "brotli" and "bytes" must be in the file whenever "gzip" is.
  const auto kb = [&](const std::string& key) {
    return std::strtod(size.at(key).c_str(), nullptr) / 1000;
  };
  row("page download, gzip",
      fixed(kb("gzip"), 1) + " KB (brotli " + fixed(kb("brotli"), 1) + " KB, files " +
          fixed(kb("bytes"), 1) + " KB)",
      "<= 450 KB", verdict(kb("gzip") <= 450));
}

void startupRows(const fs::path& dir) {
  const auto start = readBenchmarks(dir / "startup.json");
  const auto first = counter(start, "BM_StartUp", "first_frame_ms");
  if (!first) return row("start-up", "no results (no window front or no display)");
  // The median decides the verdict; the slowest start is shown beside it for information.
  row("start-up: process start to first frame",
      "median " + fixed(*first, 0) + " ms, at most " +
          fixed(*counter(start, "BM_StartUp", "first_frame_max_ms"), 0) + " ms (" +
          fixed(*counter(start, "BM_StartUp", "starts"), 0) + " starts)",
      "<= 200 ms", verdict(*first <= 200));
  row("  to the title screen", "median " + fixed(*counter(start, "BM_StartUp", "title_ms"), 0) +
                                   " ms (the splash waits 1 s for the world)");
}

void memoryRows(const fs::path& dir) {
  const auto memory = readBenchmarks(dir / "memory.json");
  // The counter is already in MB, so it is compared with the limit as it stands.
  const auto peak = counter(memory, "BM_PeakMemoryOfTenMinuteBotRun", "peak_rss_mb");
  if (!peak) return row("peak memory", "no results (tr_memory_bench failed)");
  row("peak resident memory, 10 min headless bot", fixed(*peak, 1) + " MB", "<= 80 MB",
      verdict(*peak <= 80));
}

void soakRows(const fs::path& dir) {
  const auto soak = readPairs(dir / "soak.txt");
  if (!soak.count("result")) return row("endurance", "not run");
  // Only the start of the result has to read "passed", so details may follow it on the same line.
  row("endurance: soak test, 1 h of game time", soak.at("result"), "all checks",
      verdict(soak.at("result").rfind("passed", 0) == 0));
  // The colon belongs to the key because readPairs cuts at the first space: "soak: a; b" is stored
  // under "soak:" and printed as "a". Without a semicolon the whole value is printed.
  if (soak.count("soak:")) row("  " + soak.at("soak:").substr(0, soak.at("soak:").find(';')), "");
}

// replay.json, and board_sqlite.txt / board_postgresql.txt of tr_board_load.
void boardRows(const fs::path& dir) {
  const auto replay = readBenchmarks(dir / "replay.json");
  const std::string bench = "BM_ReplayFiveMinuteSession";
  if (const auto rate = counter(replay, bench, "replays_per_second_per_core")) {
    const double ms = *counter(replay, bench, "ms_per_replay");
    // The verdict uses the time of one replay; the rate per second is shown only as its
    // counterpart.
    row("board: re-play, 5 min bot session, 1 core",
        fixed(*rate, 1) + " per second, " + fixed(ms, 1) + " ms each", "< 100 ms each",
        verdict(ms < 100));
  } else {
    row("board: re-play", "no results (tr_replay_bench failed)");
  }
  // The two databases are independent: one without results gets its own row and the loop goes on
  // to the other.
  for (const std::string db : {"sqlite", "postgresql"}) {
    auto load = readPairs(dir / ("board_" + db + ".txt"));
    if (!load.count("reads")) {
      row("  under load, " + db, "no results (tr_board_load failed)");
      continue;
    }
    // stod throws on empty text, so the latency keys must be in the file along with "reads", which
    // was checked above.
    const auto ms = [&](const std::string& key) { return fixed(std::stod(load[key]), 1) + " ms"; };
    row("  " + db + ": " + load["clients"] + " clients, " + load["seconds"] + " s, reads",
        "median " + ms("reads_median_ms") + ", p99 " + ms("reads_p99_ms") + " (" + load["reads"] +
            ")");
    // When nothing went wrong, tr_board_load writes "unexpected" with no space after it. readPairs
    // drops that line, the lookup yields empty text and the last column stays blank; "unexpected
    // 3x429" prints "answered otherwise: 3x429".
    row("    submissions (each re-played)",
        "median " + ms("submissions_median_ms") + ", p99 " + ms("submissions_p99_ms") + " (" +
            load["submissions"] + ")",
        "", load["unexpected"].empty() ? "" : "answered otherwise: " + load["unexpected"]);
  }
}

// difficulty.txt: "reaction_run S" per seed (S empty: no death within the run) and "unsteered S".
void difficultyRows(const fs::path& dir) {
  std::ifstream in(dir / "difficulty.txt");
  std::vector<double> survived;  // seconds; runs without a death count as their whole length
  int alive = 0;
  std::string unsteered;
  for (std::string key, value; in >> key;) {
    // Reads the rest of the line rather than the next word, because a seed without a death has no
    // number and a plain >> would take the key of the following line as its value.
    std::getline(in, value);
    const size_t at = value.find_first_not_of(' ');
    // Strips the space after the key; a value of nothing but spaces becomes empty, which is how a
    // surviving run is recognised.
    value = at == std::string::npos ? "" : value.substr(at);
    if (key == "unsteered") unsteered = value;
    if (key != "reaction_run") continue;
    alive += value.empty();
    // 900 s is the 15 minutes named in the row below, so survivors sort to the top end and still
    // count in the median and quartiles.
    survived.push_back(value.empty() ? 900 : std::stod(value));
  }
  if (survived.empty()) return row("difficulty", "not run");
  std::sort(survived.begin(), survived.end());
  auto quantile = [&](double q) {
    // Needs a sorted list that is not empty, both ensured above. The position is rounded down:
    // with 20 seeds, 0.5 * 19 = 9.5 picks index 9, the lower of the two middle values.
    return survived[static_cast<size_t>(q * (survived.size() - 1))];
  };
  const double median = quantile(0.5);
  // Survival is kept in seconds and printed in minutes, so the target of 2 to 6 minutes is tested
  // as 120 to 360, both ends included.
  row("difficulty: survival with a 0.25 s reaction, " + std::to_string(survived.size()) + " seeds",
      "median " + fixed(median / 60, 1) + " min, quartiles " + fixed(quantile(0.25) / 60, 1) +
          " to " + fixed(quantile(0.75) / 60, 1) + " (" + std::to_string(alive) +
          " alive at 15 min)",
      "2 to 6 min", verdict(median >= 120 && median <= 360));
  // No recorded death counts as a miss, since a runner that is never steered is meant to die soon.
  // The test for empty text comes first because stod would throw on it.
  row("  never-steered runner: first death after Play",
      unsteered.empty() ? "none in 60 s" : unsteered + " s", "<= 10 s",
      verdict(!unsteered.empty() && std::stod(unsteered) <= 10));
}

// economy.txt: "session SECONDS STORED RUN_COINS REWARDS SPENT" per session of play, in order
// (STORED: the coins stored after it), and "dearest PRICE".
void economyRows(const fs::path& dir) {
  std::ifstream in(dir / "economy.txt");
  double seconds = 0, stored = 0, runCoins = 0, rewards = 0, spent = 0, dearest = 0;
  for (std::string key; in >> key;) {
    if (key == "dearest") {
      in >> dearest;
      continue;
    }
    double s = 0, kept = 0, coins = 0, paid = 0, cost = 0;
    // An unknown key or an incomplete session line ends the reading; the sessions summed up to
    // there are kept.
    if (key != "session" || !(in >> s >> kept >> coins >> paid >> cost)) break;
    seconds += s;
    // Overwritten and not added up, because it is a balance that already includes the earlier
    // sessions; the other figures are amounts per session and are summed.
    stored = kept;
    runCoins += coins;
    rewards += paid;
    spent += cost;
  }
  // These three are divisors or the price itself, so zero here would give a meaningless result or
  // a division by zero.
  if (seconds <= 0 || dearest <= 0 || stored <= 0) return row("economy", "not run");
  const double minutes = seconds / 60;
  const double perMinute = stored / minutes;
  // Works from the coins left after spending: 6000 stored after 60 minutes make 100 a minute, so a
  // price of 15000 takes 150 minutes, or 2.5 h.
  const double hours = dearest / perMinute / 60;
  row("economy: hours of play to afford the dearest",
      fixed(hours, 1) + " h for " + fixed(dearest, 0) + " coins", "2 to 4 h",
      verdict(hours >= 2 && hours <= 4));
  // Splits the income into its sources per minute, with revivals shown as a loss. The first figure
  // comes from the final balance and not from adding up the other three.
  row("  coins gained a minute, over " + fixed(minutes / 60, 1) + " h",
      fixed(perMinute, 0) + ": runs " + fixed(runCoins / minutes, 0) + ", missions and streaks " +
          fixed(rewards / minutes, 0) + ", revivals -" + fixed(spent / minutes, 0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tr_bench_table RESULTS_DIR\n");
    return 2;
  }
  const fs::path dir = argv[1];
  std::ifstream machine(dir / "machine.txt");
  // Turns the first space of each line into a colon and a space, so "cpu some model" prints as
  // "cpu: some model". If the file is missing, the loop ends at once and nothing is printed.
  for (std::string line; std::getline(machine, line);) {
    const size_t space = line.find(' ');
    if (space != std::string::npos) line.replace(space, 1, ": ");
    std::printf("%s\n", line.c_str());
  }
  std::printf("\n");
  row("measure", "value", "target", "");
  // Each of these functions reads its own result files, so their order only sets the order of the
  // rows.
  simulationRows(dir);
  drawRows(dir);
  pageSizeRows(dir);
  phonePageRows(dir);
  startupRows(dir);
  memoryRows(dir);
  boardRows(dir);
  soakRows(dir);
  difficultyRows(dir);
  economyRows(dir);
  // Missed targets do not change the exit status; they show only in the last column.
  return 0;
}
