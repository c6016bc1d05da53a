#pragma once
// The game's only way onto the network: JSON requests to one web service (the leaderboard),
// sent in the background so that a slow or absent service never holds up a frame. Answers are
// handed back by deliver(), which the game calls once a frame on its own thread: callbacks never
// run on another thread or inside send().

#include <functional>
#include <memory>
#include <string>

namespace plat {

struct HttpAnswer {
  int status = 0;     // the HTTP status; 0 when no answer came (no network, refused, timed out)
  std::string body;   // the answer's body
  std::string error;  // why no answer came (status 0 only)

  bool reached() const { return status != 0; }
};

struct HttpRequest {
  enum class Method { Get, Post } method = Method::Get;
  std::string path;  // "/api/runs/start?x=1": below the client's base address
  std::string body;  // sent as application/json (Post)
};

class HttpClient {
 public:
  using Done = std::function<void(const HttpAnswer&)>;
  virtual ~HttpClient() = default;

  // Queues the request and returns at once; `done` gets the answer from a later deliver().
  virtual void send(HttpRequest request, Done done) = 0;
  // Runs the callbacks of the answers that have come in since the last call, in the order the
  // requests were sent; returns how many ran.
  virtual int deliver() = 0;
  // Requests sent whose callbacks have not run yet.
  virtual int pending() const = 0;
};

// A client for the service at `baseUrl` ("http://HOST" or "http://HOST:PORT"), or null with the
// reason in *why when the address is not one it can serve.
std::unique_ptr<HttpClient> makeHttpClient(const std::string& baseUrl, std::string* why);

}  // namespace plat
