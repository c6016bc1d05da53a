// The desktop's HTTP client against a real HTTP server on 127.0.0.1: answers come back only
// through deliver(), in the order the requests were sent, with their status and body; an address
// where nothing listens gives a status of 0 and a reason; addresses it cannot serve are refused.
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include "net/local_server.h"

#include <chrono>
#include <thread>
#include <vector>

namespace plat {
namespace {

// A server that echoes what it is sent.
class EchoServer : public net_test::LocalServer {
 public:
  EchoServer() {
    routes().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.status = 201;
      response.set_content(request.get_header_value("Content-Type") + " " + request.body,
                           "text/plain");
    });
    routes().Get("/refuse", [](const httplib::Request&, httplib::Response& response) {
      response.status = 422;
      response.set_content(R"({"error":"no"})", "application/json");
    });
    routes().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      response.set_content("late", "text/plain");
    });
    start();
  }
};

TEST(HttpClient, AnswersComeThroughDeliverInTheOrderSent) {
  EchoServer server;
  auto client = net_test::clientFor(server.url());
  std::vector<HttpAnswer> answers;
  const auto keep = [&](const HttpAnswer& a) { answers.push_back(a); };
  client->send({HttpRequest::Method::Get, "/slow", ""}, keep);
  client->send({HttpRequest::Method::Post, "/echo", R"({"a":1})"}, keep);
  client->send({HttpRequest::Method::Get, "/refuse", ""}, keep);
  client->send({HttpRequest::Method::Get, "/nowhere", ""}, keep);
  // Nothing runs inside send(), however fast the server.
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(client->pending(), 4);
  net_test::deliverAll(*client);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(client->pending(), 0);
  EXPECT_EQ(answers[0].status, 200);
  EXPECT_EQ(answers[0].body, "late");
  EXPECT_EQ(answers[1].status, 201);
  EXPECT_EQ(answers[1].body, R"(application/json {"a":1})");
  EXPECT_EQ(answers[2].status, 422);
  EXPECT_EQ(answers[2].body, R"({"error":"no"})");
  EXPECT_EQ(answers[3].status, 404);
  for (const HttpAnswer& a : answers) {
    EXPECT_TRUE(a.reached());
    EXPECT_EQ(a.error, "");
  }
}

TEST(HttpClient, NoServerGivesStatusZeroWithAReason) {
  auto client = net_test::clientFor(net_test::closedAddress());
  HttpAnswer got{-1, "", ""};
  client->send({HttpRequest::Method::Post, "/api/runs", "{}"},
               [&](const HttpAnswer& a) { got = a; });
  net_test::deliverAll(*client);
  EXPECT_FALSE(got.reached());
  EXPECT_EQ(got.status, 0);
  EXPECT_NE(got.error, "");
}

TEST(HttpClient, ClosingWithRequestsUnansweredDropsThem) {
  EchoServer server;
  int called = 0;
  {
    auto client = net_test::clientFor(server.url());
    for (int i = 0; i < 3; ++i)
      client->send({HttpRequest::Method::Get, "/slow", ""}, [&](const HttpAnswer&) { ++called; });
  }
  EXPECT_EQ(called, 0);
}

TEST(HttpClient, RefusesAddressesItCannotServe) {
  for (const char* url : {"", "127.0.0.1:8081", "https://board.example", "ftp://host",
                          "http://host/api", "http://", "http://ho st", "http://host:port"}) {
    std::string why;
    EXPECT_EQ(makeHttpClient(url, &why), nullptr) << url;
    EXPECT_NE(why, "") << url;
  }
  for (const char* url : {"http://127.0.0.1:8081", "http://localhost", "http://board.local:80"}) {
    std::string why;
    EXPECT_NE(makeHttpClient(url, &why), nullptr) << url << ": " << why;
  }
}

}  // namespace
}  // namespace plat
