// tr_board_load --db LOCATION --out FILE [--clients N] [--seconds S]
//
// The board under load on 127.0.0.1: a board served by this process on the database LOCATION
// (its rate limit raised out of the way), and N clients (default 200) that each read a board (the
// top 10 and the places around their name) nine times, then submit a genuine run, over and over
// for S seconds (default 30), each request on a connection of its own. Writes "key value" lines to
// FILE: the count, median and 99th percentile of the latency of reads and of submissions, and the
// requests answered otherwise than expected, as COUNTxSTATUS (or COUNTxWHY for no answer). Stops by
// itself: requests time out after 30 s.
//
// A submission's token is written into the store directly, dated an hour back, so that the run's
// 25 s of game time have passed without waiting; the submission itself is the HTTP request a game
// sends, re-played and stored.

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_version.h"
#include "board/service/board_server.h"
#include "human_like_run.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int64_t kRunTicks = 1500;
constexpr int kReadsPerSubmission = 9;

struct LoadOptions {
  std::string db, out;
  int clients = 200;
  int seconds = 30;
};

struct Latencies {
  std::vector<double> readsMs, submissionsMs;
  std::map<std::string, long> unexpected;  // by status, or why there was no answer
};

double quantile(std::vector<double>& values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1))];
}

// What one client sends until `until`: reads, and a submission after every few.
class LoadClient {
 public:
  LoadClient(int index, int port, board::BoardStore& store, const nlohmann::json& run)
      : name_(std::string(1, 'p').append(std::to_string(index))),
        store_(store),
        run_(run),
        http_("127.0.0.1", port),
        readPath_("/api/boards/all?limit=10&around=" + name_) {
    http_.set_connection_timeout(30);
    http_.set_read_timeout(30);
    http_.set_write_timeout(30);
    run_["name"] = name_;
  }

  void play(Clock::time_point until, Latencies* out) {
    for (int request = 0; Clock::now() < until; ++request) {
      if (request % (kReadsPerSubmission + 1) == kReadsPerSubmission)
        submit(out);
      else
        timed(&out->readsMs, out, 200, [this] { return http_.Get(readPath_.c_str()); });
    }
  }

 private:
  void submit(Latencies* out) {
    static std::atomic<long> tokens{0};
    const std::string token = "load" + std::to_string(++tokens);
    const auto hourAgo = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count() -
                         3600 * 1000;
    store_.issue({token, 7, hourAgo, ""});
    run_["token"] = token;
    const std::string body = run_.dump();
    timed(&out->submissionsMs, out, 201,
          [&] { return http_.Post("/api/runs", body, "application/json"); });
  }

  template <typename Send>
  static void timed(std::vector<double>* latencies, Latencies* out, int expected, Send send) {
    const Clock::time_point started = Clock::now();
    const httplib::Result reply = send();
    latencies->push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    if (!reply)
      ++out->unexpected[httplib::to_string(reply.error())];
    else if (reply->status != expected)
      ++out->unexpected[std::to_string(reply->status)];
  }

  std::string name_;
  board::BoardStore& store_;
  nlohmann::json run_;
  httplib::Client http_;
  std::string readPath_;
};

bool parse(int argc, char** argv, LoadOptions* options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--db")
      options->db = value;
    else if (flag == "--out")
      options->out = value;
    else if (flag == "--clients")
      options->clients = std::atoi(value.c_str());
    else if (flag == "--seconds")
      options->seconds = std::atoi(value.c_str());
    else
      return false;
  }
  return argc % 2 == 1 && !options->db.empty() && !options->out.empty() && options->clients > 0 &&
         options->seconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
  LoadOptions options;
  if (!parse(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: tr_board_load --db LOCATION --out FILE [--clients N] "
                 "[--seconds S]\n");
    return 2;
  }
  try {
    const auto store = board::openBoardStore(options.db);
    board::RunReplayer replayer(TR_DATA_DIR);
    board::BoardService service(*store, replayer, {{}, {}, app::kGameVersion},
                                board::systemClock());
    board::BoardServer server(service, {640 * 1024, 1000000000}, [] { return int64_t(0); });
    const int port = server.bind("127.0.0.1", 0);
    if (port < 0) throw std::runtime_error("cannot listen on 127.0.0.1");
    std::thread serving([&server] { server.serve(); });

    const std::string script = bench::humanLikeScript(kRunTicks);
    const board::ReplayOutcome own =
        replayer.replay({7, {}, app::parseInputScript(script, "run"), kRunTicks}, {});
    const nlohmann::json run{{"version", app::kGameVersion},
                             {"prefs", nlohmann::json::object()},
                             {"script", script},
                             {"ticks", kRunTicks},
                             {"score", own.score}};

    std::vector<Latencies> results(static_cast<size_t>(options.clients));
    std::vector<std::thread> clients;
    const Clock::time_point until = Clock::now() + std::chrono::seconds(options.seconds);
    for (int i = 0; i < options.clients; ++i)
      clients.emplace_back([&, i] {
        LoadClient(i, port, *store, run).play(until, &results[static_cast<size_t>(i)]);
      });
    for (std::thread& client : clients)
      client.join();
    server.stop();
    serving.join();

    Latencies all;
    for (Latencies& r : results) {
      all.readsMs.insert(all.readsMs.end(), r.readsMs.begin(), r.readsMs.end());
      all.submissionsMs.insert(all.submissionsMs.end(), r.submissionsMs.begin(),
                               r.submissionsMs.end());
      for (const auto& [status, count] : r.unexpected)
        all.unexpected[status] += count;
    }
    std::ofstream out(options.out);
    out << "clients " << options.clients << "\nseconds " << options.seconds << "\nreads "
        << all.readsMs.size() << "\nreads_median_ms " << quantile(all.readsMs, 0.5)
        << "\nreads_p99_ms " << quantile(all.readsMs, 0.99) << "\nsubmissions "
        << all.submissionsMs.size() << "\nsubmissions_median_ms "
        << quantile(all.submissionsMs, 0.5) << "\nsubmissions_p99_ms "
        << quantile(all.submissionsMs, 0.99) << "\nunexpected";
    for (const auto& [status, count] : all.unexpected)
      out << " " << count << "x" << status;
    out << "\n";
    return out ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tr_board_load: %s\n", e.what());
    return 1;
  }
}
