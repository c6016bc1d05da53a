// The page of the browser test of the fetch HTTP client (web/test/http_client.test.mjs). It puts
// the client through its cases against the page's own origin, whose /api/ the test answers, and
// says what it saw on the console, one line each, ending with "probe: done".
//
//   argv[1]  the page's origin; argv[2]  an address where nothing listens
#include <emscripten.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace {

using plat::HttpAnswer;
using plat::HttpClient;
using plat::HttpRequest;

// clang-format off
EM_JS(int, answersKept, (), {
  return Module.httpAnswers ? Object.keys(Module.httpAnswers).length : 0;
});
// clang-format on

std::unique_ptr<HttpClient> clientFor(const std::string& url) {
  std::string why;
  auto client = plat::makeHttpClient(url, &why);
  if (!client) std::printf("probe: no client for %s: %s\n", url.c_str(), why.c_str());
  return client;
}

// One case: begun once, then stepped once a frame until it says it is over.
struct Case {
  std::function<void()> begin;
  std::function<bool()> over;
};

struct Probe {
  std::string origin, closed;
  std::unique_ptr<HttpClient> client;
  std::vector<HttpAnswer> answers;
  int called = 0;
  double until = 0;
  std::vector<Case> cases;
  size_t next = 0;
  bool begun = false;

  void keep(const HttpAnswer& answer) { answers.push_back(answer); }

  void orderCase() {
    cases.push_back(
        {[this] {
           client = clientFor(origin);
           const auto keepIt = [this](const HttpAnswer& a) { keep(a); };
           client->send({HttpRequest::Method::Get, "/api/slow", ""}, keepIt);
           client->send({HttpRequest::Method::Post, "/api/echo", R"({"a":1})"}, keepIt);
           client->send({HttpRequest::Method::Get, "/api/refuse", ""}, keepIt);
           client->send({HttpRequest::Method::Get, "/api/nowhere", ""}, keepIt);
           std::printf("sent: pending %d, answered %zu\n", client->pending(), answers.size());
         },
         [this] {
           client->deliver();
           if (client->pending() > 0) return false;
           for (const HttpAnswer& a : answers)
             std::printf("answer: %d %s|%s\n", a.status, a.body.c_str(), a.error.c_str());
           answers.clear();
           return true;
         }});
  }

  void unreachableCase() {
    cases.push_back({[this] {
                       client = clientFor(closed);
                       client->send({HttpRequest::Method::Post, "/api/runs", "{}"},
                                    [this](const HttpAnswer& a) { keep(a); });
                     },
                     [this] {
                       if (client->deliver() == 0) return false;
                       std::printf("unreachable: %d, reason given %d\n", answers[0].status,
                                   !answers[0].error.empty());
                       answers.clear();
                       return true;
                     }});
  }

  // A client closed with answers on their way runs none of their callbacks, and the page keeps
  // none of them once they have come.
  void droppedCase() {
    cases.push_back({[this] {
                       client = clientFor(origin);
                       for (int i = 0; i < 3; ++i)
                         client->send({HttpRequest::Method::Get, "/api/slow", ""},
                                      [this](const HttpAnswer&) { ++called; });
                       client.reset();
                       until = emscripten_get_now() + 1500;
                     },
                     [this] {
                       if (emscripten_get_now() < until) return false;
                       std::printf("dropped: called %d, kept %d\n", called, answersKept());
                       return true;
                     }});
  }

  void addressCase() {
    cases.push_back({[] {
                       for (const char* url :
                            {"", "127.0.0.1:8081", "ftp://host", "http://host/api", "http://host?x",
                             "http://", "http://ho st", "http://host:port", "https://board.example",
                             "http://127.0.0.1:8081", "http://localhost"}) {
                         std::string why;
                         const bool made = plat::makeHttpClient(url, &why) != nullptr;
                         std::printf("address: %s %s%s\n", made ? "taken" : "refused", url,
                                     made == why.empty() ? "" : " (reason wrong)");
                       }
                     },
                     [] { return true; }});
  }

  // False once every case is over.
  bool frame() {
    if (next == cases.size()) return false;
    if (!begun) cases[next].begin();
    begun = true;
    if (cases[next].over()) {
      ++next;
      begun = false;
    }
    return true;
  }
};

Probe probe;

void frame() {
  if (probe.frame()) return;
  std::printf("probe: done\n");
  emscripten_cancel_main_loop();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::printf("probe: usage: ORIGIN CLOSED_ADDRESS\n");
    return 2;
  }
  probe.origin = argv[1];
  probe.closed = argv[2];
  probe.orderCase();
  probe.unreachableCase();
  probe.droppedCase();
  probe.addressCase();
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}
