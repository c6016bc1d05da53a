// The browser's HTTP client: the page's fetch(). Requests go out at once, side by side; the page
// keeps each answer (Module.httpAnswers, by request number) until deliver() takes it on the
// game's thread, oldest request first, so that answers come back in the order they were sent
// however the network orders them. A request with no answer within a few seconds is given up.
#include <emscripten.h>

#include <deque>

#include "platform/net/http_client.h"
#include "platform/support/printable.h"
#include "platform/support/url.h"

namespace plat {

namespace {

constexpr int kAnswerMilliseconds = 10000;

// Starts request `id`; its answer waits in Module.httpAnswers[id] (status 0 and a reason when
// none came). The answer of a forgotten request is dropped.
// clang-format off
EM_JS(void, fetchStart, (int id, int post, const char* url, const char* body, int timeoutMs), {
  var answers = Module.httpAnswers || (Module.httpAnswers = {});
  var answer = {done: false, status: 0, body: "", error: "", abort: null};
  answers[id] = answer;
  var options = {method: post ? 'POST' : 'GET', cache: 'no-store', credentials: 'omit'};
  if (post) {
    options.body = UTF8ToString(body);
    options.headers = {'content-type': 'application/json'};
  }
  var timer = 0;
  if (typeof AbortController == 'function') {
    answer.abort = new AbortController();
    options.signal = answer.abort.signal;
    timer = setTimeout(function() { answer.abort.abort(); }, timeoutMs);
  }
  fetch(UTF8ToString(url), options)
    .then(function(response) {
      return response.text().then(function(text) {
        answer.status = response.status;
        answer.body = text;
      });
    })
    .catch(function(error) {
      answer.status = 0;
      answer.body = "";
      var late = answer.abort && answer.abort.signal.aborted;
      answer.error = late ? 'no answer within ' + timeoutMs + ' ms' : String((error && error.message) || error);
    })
    .then(function() {
      clearTimeout(timer);
      answer.done = true;
    });
});

// -1 while request `id` waits for its answer, else the answer's status.
EM_JS(int, fetchStatus, (int id), {
  var answer = Module.httpAnswers[id];
  return answer.done ? answer.status : -1;
});

// The length in UTF-8 bytes of the answer's body (part 0) or reason (part 1).
EM_JS(int, fetchTextLength, (int id, int part), {
  var answer = Module.httpAnswers[id];
  return lengthBytesUTF8(part ? answer.error : answer.body);
});

// Copies that text into `out`, which holds `size` bytes and a terminating zero.
EM_JS(void, fetchTextCopy, (int id, int part, char* out, int size), {
  var answer = Module.httpAnswers[id];
  stringToUTF8(part ? answer.error : answer.body, out, size + 1);
});

// Drops request `id`, stopping it when it is still on its way.
EM_JS(void, fetchForget, (int id), {
  var answer = Module.httpAnswers[id];
  delete Module.httpAnswers[id];
  if (answer && !answer.done && answer.abort) answer.abort.abort();
});
// clang-format on

std::string fetchText(int id, int part) {
  std::string text(static_cast<size_t>(fetchTextLength(id, part)), '\0');
  fetchTextCopy(id, part, text.data(), static_cast<int>(text.size()));
  return text;
}

// Request numbers, unique across the page's clients.
int nextRequestId = 0;

class FetchHttpClient : public HttpClient {
 public:
  explicit FetchHttpClient(std::string baseUrl) : base_(std::move(baseUrl)) {}

  ~FetchHttpClient() override {
    for (const Job& job : jobs_)
      fetchForget(job.id);
  }

  void send(HttpRequest request, Done done) override {
    const int id = ++nextRequestId;
    const std::string url = base_ + request.path;
    fetchStart(id, request.method == HttpRequest::Method::Post, url.c_str(), request.body.c_str(),
               kAnswerMilliseconds);
    jobs_.push_back({id, std::move(done)});
  }

  int deliver() override {
    int delivered = 0;
    while (!jobs_.empty()) {
      const int status = fetchStatus(jobs_.front().id);
      if (status < 0) break;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      HttpAnswer answer;
      answer.status = status;
      answer.body = fetchText(job.id, 0);
      if (status == 0) answer.error = fetchText(job.id, 1);
      fetchForget(job.id);
      ++delivered;
      if (job.done) job.done(answer);
    }
    return delivered;
  }

  int pending() const override { return static_cast<int>(jobs_.size()); }

 private:
  struct Job {
    int id;
    Done done;
  };

  std::string base_;
  std::deque<Job> jobs_;  // sent, oldest first, callbacks not yet run
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient(const std::string& baseUrl, std::string* why) {
  // A host and port with nothing after them: the page's own origin, or a board that allows the
  // page's.
  const std::string_view url(baseUrl);
  const size_t hostStart = url.find("://");
  const bool origin = isWebUrl(url) && hostStart != std::string_view::npos &&
                      url.find_first_of("/?#\\", hostStart + 3) == std::string_view::npos;
  if (!origin) {
    *why = "the board's address must be http(s)://HOST or http(s)://HOST:PORT, not \"" +
           printableText(baseUrl) + "\"";
    return nullptr;
  }
  return std::make_unique<FetchHttpClient>(baseUrl);
}

}  // namespace plat
