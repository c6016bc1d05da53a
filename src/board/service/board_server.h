#pragma once
// The board's HTTP interface (cpp-httplib): the routes of BoardService, a body size limit (413),
// a rate limit per address (429), JSON answers, and a 500 with no details for anything unforeseen.

#include <memory>
#include <string>

#include "board/service/board_service.h"

namespace httplib {
class Server;
}

namespace board {

struct ServerSettings {
  size_t maxBodyBytes = 640 * 1024;
  int requestsPerMinute = 120;  // per address
};

class BoardServer {
 public:
  BoardServer(BoardService& service, const ServerSettings& settings,
              std::function<int64_t()> nowMs);
  ~BoardServer();

  // Binds to `host`:`port` (0: any free port) and returns the port, or -1.
  int bind(const std::string& host, int port);
  // Serves until stop(); call after bind().
  void serve();
  void stop();

 private:
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace board
