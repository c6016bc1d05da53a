#pragma once
// A real board (routes, SQLite, re-play) served on a free port of 127.0.0.1 for a test's life.

#include <httplib.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/game_version.h"
#include "board/service/board_server.h"
#include "board/storage/sqlite_store.h"
#include "board_fixtures.h"

namespace board {

class ServedBoard {
 public:
  // `clock` is the service's; `serverNow` the rate limit's time (by default one moment, so that
  // a test's requests all fall in one minute).
  explicit ServedBoard(
      int requestsPerMinute, BoardClock clock = systemClock(),
      std::function<int64_t()> serverNow = [] { return int64_t(0); })
      : store_(openSqliteStore((folder_ / "board.db").string())),
        replayer_(scenario::shippedData()),
        service_(*store_, replayer_, {{}, {}, app::kGameVersion}, std::move(clock)),
        server_(service_, {64 * 1024, requestsPerMinute}, std::move(serverNow)) {
    port_ = server_.bind("127.0.0.1", 0);
    thread_ = std::thread([this] { server_.serve(); });
  }
  ~ServedBoard() {
    server_.stop();
    thread_.join();
  }
  httplib::Client client() const { return httplib::Client("127.0.0.1", port_); }
  BoardStore& store() { return *store_; }
  BoardService& service() { return service_; }
  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  testing_support::TestFolder folder_{"board-server"};
  std::unique_ptr<BoardStore> store_;
  RunReplayer replayer_;
  BoardService service_;
  BoardServer server_;
  int port_ = -1;
  std::thread thread_;
};

// A served board whose clock the test moves; its tokens are "1", "2", ... and its seeds all
// board_tests::kHumanSeed.
struct ClockedBoard {
  std::shared_ptr<std::atomic<int64_t>> now =
      std::make_shared<std::atomic<int64_t>>(1'700'000'000'000);
  std::shared_ptr<int> tokens = std::make_shared<int>(0);
  ServedBoard served{
      1000,
      {[now = now] { return now->load(); }, [tokens = tokens] { return std::to_string(++*tokens); },
       [] { return board_tests::kHumanSeed; }},
      [now = now] { return now->load(); }};
};

}  // namespace board
