// The desktop's HTTP client: cpp-httplib on one worker thread, requests sent one after another
// in the order they were queued, each within a few seconds.
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net/http_client.h"
#include "platform/support/printable.h"
#include "platform/support/url.h"

namespace plat {

namespace {

constexpr int kConnectSeconds = 3;
constexpr int kAnswerSeconds = 10;

class ThreadedHttpClient : public HttpClient {
 public:
  explicit ThreadedHttpClient(const std::string& baseUrl) : http_(baseUrl) {
    http_.set_connection_timeout(kConnectSeconds, 0);
    http_.set_read_timeout(kAnswerSeconds, 0);
    http_.set_write_timeout(kAnswerSeconds, 0);
    // Started last, once the timeouts are set, because the worker uses http_ from its own thread.
    worker_ = std::thread([this] { work(); });
  }

  // Requests still queued and answers not yet delivered are dropped without running their
  // callbacks. The flag is set under the lock so the worker cannot miss it between testing its
  // condition and going to sleep; stop() is there to cut short an exchange in progress, which
  // join() would otherwise wait out.
  ~ThreadedHttpClient() override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      stopping_ = true;
    }
    wake_.notify_all();
    http_.stop();
    worker_.join();
  }

  void send(HttpRequest request, Done done) override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      queued_.push_back({std::move(request), std::move(done), {}});
    }
    ++pending_;
    wake_.notify_all();
  }

  int deliver() override {
    std::deque<Job> finished;
    {
      std::lock_guard<std::mutex> hold(lock_);
      // Taking the whole list lets the callbacks run without the lock, so one may call send()
      // without deadlock. Answers that finish meanwhile wait for the next deliver().
      finished.swap(finished_);
    }
    for (Job& job : finished) {
      // Lowered before the callback, which therefore no longer counts itself: with two answers
      // finished and nothing else pending, the first callback reads pending() as 1.
      --pending_;
      if (job.done) job.done(job.answer);
    }
    return static_cast<int>(finished.size());
  }

  int pending() const override { return pending_; }

 private:
  struct Job {
    HttpRequest request;
    Done done;
    HttpAnswer answer;
  };

  HttpAnswer exchange(const HttpRequest& request) {
    const httplib::Result result = request.method == HttpRequest::Method::Post
                                       ? http_.Post(request.path, request.body, "application/json")
                                       : http_.Get(request.path);
    HttpAnswer answer;
    // No result means the exchange itself failed, so status stays 0. An HTTP error such as 404 is
    // a result and keeps its status.
    if (!result) {
      answer.error = httplib::to_string(result.error());
      return answer;
    }
    answer.status = result->status;
    answer.body = result->body;
    return answer;
  }

  void work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
      wake_.wait(hold, [this] { return stopping_ || !queued_.empty(); });
      if (stopping_) return;
      Job job = std::move(queued_.front());
      queued_.pop_front();
      // The exchange runs unlocked, so send() and deliver() never wait on the network.
      hold.unlock();
      job.answer = exchange(job.request);
      hold.lock();
      finished_.push_back(std::move(job));
    }
  }

  httplib::Client http_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<Job> queued_, finished_;
  bool stopping_ = false;
  int pending_ = 0;  // the game's thread only
  std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient(const std::string& baseUrl, std::string* why) {
  // Plain http to a host and port: this build speaks no TLS (a board behind https goes through
  // a local proxy).
  const std::string_view url(baseUrl);
  const bool plainHttp = url.starts_with("http://") && isWebUrl(url) &&
                         url.find('/', sizeof "http://" - 1) == std::string_view::npos;
  if (!plainHttp) {
    *why = "the board's address must be http://HOST or http://HOST:PORT, not \"" +
           printableText(baseUrl) + "\"";
    return nullptr;
  }
  return std::make_unique<ThreadedHttpClient>(baseUrl);
}

}  // namespace plat
