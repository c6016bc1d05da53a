#pragma once
// An HTTP server on a free port of 127.0.0.1 for a test's life (cpp-httplib), routes set by the
// test before start().

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/http_client.h"

namespace net_test {

class LocalServer {
 public:
  httplib::Server& routes() { return http_; }

  void start() {
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    // stop() ends only a server that is listening already.
    while (!http_.is_running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    if (!thread_.joinable()) return;
    http_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server http_;
  int port_ = 0;
  std::thread thread_;
};

// The address of a server that was there and is gone: nothing listens on it.
inline std::string closedAddress() {
  LocalServer gone;
  gone.start();
  return gone.url();
}

// Calls deliver() until nothing is pending (or a generous bound passes).
inline void deliverAll(plat::HttpClient& client) {
  for (int i = 0; i < 2000 && client.pending() > 0; ++i) {
    client.deliver();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

inline std::unique_ptr<plat::HttpClient> clientFor(const std::string& url) {
  std::string why;
  auto client = plat::makeHttpClient(url, &why);
  EXPECT_TRUE(client) << why;
  return client;
}

// The answer to one request, delivered.
inline plat::HttpAnswer exchange(plat::HttpClient& client, plat::HttpRequest request) {
  plat::HttpAnswer got;
  client.send(std::move(request), [&](const plat::HttpAnswer& a) { got = a; });
  deliverAll(client);
  return got;
}

}  // namespace net_test
