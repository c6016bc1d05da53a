#pragma once
// A few connections to one PostgreSQL database, shared by the threads of a board process: each
// caller borrows one for as long as its statements run, waiting while all are lent. Connections
// open when first needed, each readied by the given function (which prepares the statements).

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <pqxx/connection>
#include <string>
#include <vector>

namespace board {

class PostgresConnections {
 public:
  using Ready = std::function<void(pqxx::connection&)>;
  // Opens the first connection at once, so that a wrong location fails here.
  PostgresConnections(std::string location, size_t count, Ready ready);

  // A borrowed connection, given back when the lease ends.
  class Lease {
   public:
    Lease(PostgresConnections& owner, std::unique_ptr<pqxx::connection> connection)
        : owner_(owner), connection_(std::move(connection)) {}
    ~Lease() { owner_.giveBack(std::move(connection_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pqxx::connection& operator*() { return *connection_; }

   private:
    PostgresConnections& owner_;
    std::unique_ptr<pqxx::connection> connection_;
  };

  Lease borrow();

 private:
  std::unique_ptr<pqxx::connection> open();
  void giveBack(std::unique_ptr<pqxx::connection> connection);

  std::string location_;
  size_t count_;
  Ready ready_;
  std::mutex lock_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
  size_t opened_ = 0;
};

}  // namespace board
