#include "board/storage/postgres_connections.h"

namespace board {

PostgresConnections::PostgresConnections(std::string location, size_t count, Ready ready)
    : location_(std::move(location)), count_(count), ready_(std::move(ready)) {
  idle_.push_back(open());
  opened_ = 1;
}

std::unique_ptr<pqxx::connection> PostgresConnections::open() {
  auto connection = std::make_unique<pqxx::connection>(location_);
  ready_(*connection);
  return connection;
}

PostgresConnections::Lease PostgresConnections::borrow() {
  std::unique_lock<std::mutex> hold(lock_);
  returned_.wait(hold, [this] { return !idle_.empty() || opened_ < count_; });
  if (!idle_.empty()) {
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(connection));
  }
  ++opened_;
  hold.unlock();
  try {
    return Lease(*this, open());
  } catch (...) {
    hold.lock();
    --opened_;
    returned_.notify_one();
    throw;
  }
}

void PostgresConnections::giveBack(std::unique_ptr<pqxx::connection> connection) {
  std::lock_guard<std::mutex> hold(lock_);
  idle_.push_back(std::move(connection));
  returned_.notify_one();
}

}  // namespace board
