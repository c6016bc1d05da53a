// tilerunner-board: the leaderboard service.
//
//   tilerunner-board [--db sqlite:FILE|postgresql://...] [--listen HOST:PORT] [--data DIR]
//                    [--rate N]

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_version.h"
#include "board/service/board_server.h"

namespace {

board::BoardServer* running = nullptr;

void stopOnSignal(int) {
  if (running) running->stop();
}

struct BoardOptions {
  std::string db = "sqlite:board.db";
  std::string host = "127.0.0.1";
  int port = 8081;
  std::string data = TR_DATA_DIR;
  int rate = 120;
};

const char* kUsage =
    "usage: tilerunner-board [--db sqlite:FILE|postgresql://...] [--listen HOST:PORT]\n"
    "                        [--data DIR] [--rate N]\n"
    "  --db      where the board keeps its runs: an SQLite file (default sqlite:board.db) or a\n"
    "            PostgreSQL database, as a libpq connection URI\n"
    "  --listen  the address to serve on (default 127.0.0.1:8081)\n"
    "  --data    the game's data folder, as shipped (default: data/ of this checkout)\n"
    "  --rate    requests per address and minute (default 120)\n";

bool wholeNumber(const std::string& text, int low, int high, int* out) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < low || value > high) return false;
  *out = static_cast<int>(value);
  return true;
}

// Nothing but the options, or a message for a bad command line.
std::string parse(int argc, char** argv, BoardOptions* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return flag + " needs a value";
    const std::string value = argv[++i];
    if (flag == "--db") {
      options->db = value;
    } else if (flag == "--data") {
      options->data = value;
    } else if (flag == "--listen") {
      const size_t colon = value.rfind(':');
      if (colon == std::string::npos || colon == 0 ||
          !wholeNumber(value.substr(colon + 1), 1, 65535, &options->port))
        return "--listen: expected HOST:PORT, got '" + value + "'";
      options->host = value.substr(0, colon);
    } else if (flag == "--rate") {
      if (!wholeNumber(value, 1, 1000000000, &options->rate))
        return "--rate: expected a whole number of requests from 1, got '" + value + "'";
    } else {
      return "unknown flag '" + flag + "'";
    }
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  BoardOptions options;
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (const std::string problem = parse(argc, argv, &options); !problem.empty()) {
    std::fprintf(stderr, "tilerunner-board: %s\n%s", problem.c_str(), kUsage);
    return 2;
  }
  try {
    const auto store = board::openBoardStore(options.db);
    board::RunReplayer replayer(options.data);
    const board::BoardClock clock = board::systemClock();
    board::BoardService service(*store, replayer, {{}, {}, app::kGameVersion}, clock);
    board::BoardServer server(service, {640 * 1024, options.rate}, clock.nowMs);
    if (server.bind(options.host, options.port) < 0) {
      std::fprintf(stderr, "tilerunner-board: cannot listen on %s:%d\n", options.host.c_str(),
                   options.port);
      return 1;
    }
    running = &server;
    std::signal(SIGINT, stopOnSignal);
    std::signal(SIGTERM, stopOnSignal);
    std::printf("tilerunner-board: serving on http://%s:%d/\n", options.host.c_str(), options.port);
    std::fflush(stdout);
    server.serve();
    running = nullptr;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tilerunner-board: %s\n", e.what());
    return 1;
  }
  return 0;
}
