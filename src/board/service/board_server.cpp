#include "board/service/board_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include "board/service/rate_limit.h"

namespace board {

namespace {

void answer(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, "application/json");
}

std::string param(const httplib::Request& request, const char* name) {
  return request.has_param(name) ? request.get_param_value(name) : "";
}

}  // namespace

BoardServer::BoardServer(BoardService& service, const ServerSettings& settings,
                         std::function<int64_t()> nowMs)
    : http_(std::make_unique<httplib::Server>()) {
  auto limit = std::make_shared<RateLimit>(settings.requestsPerMinute);
  // The library's default lets a second process listen on the same port (SO_REUSEPORT) and
  // splits the connections between the two, each with its own store: a token handed out by one
  // is unknown to the other. A port in use is refused instead; SO_REUSEADDR still lets a board
  // restart at once on the port it had.
  http_->set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  http_->set_payload_max_length(settings.maxBodyBytes);
  http_->set_read_timeout(5, 0);
  http_->set_write_timeout(5, 0);
  http_->set_pre_routing_handler(
      [limit, nowMs](const httplib::Request& request, httplib::Response& response) {
        if (limit->allow(request.remote_addr, nowMs()))
          return httplib::Server::HandlerResponse::Unhandled;
        answer(response,
               {429, R"({"error":"too many requests from this address; try again in a minute"})"});
        return httplib::Server::HandlerResponse::Handled;
      });
  http_->set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        answer(response, {500, R"({"error":"the board failed to answer"})"});
      });
  http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty())
      answer(response,
             {response.status, R"({"error":")" + std::to_string(response.status) + "\"}"});
  });
  http_->Post("/api/runs/start",
              [&service](const httplib::Request& request, httplib::Response& response) {
                answer(response, service.start(request.body));
              });
  http_->Post("/api/runs",
              [&service](const httplib::Request& request, httplib::Response& response) {
                answer(response, service.submit(request.body));
              });
  http_->Get(R"(/api/boards/(all|daily/[^/]+|week/[^/]+))",
             [&service](const httplib::Request& request, httplib::Response& response) {
               answer(response, service.read(request.matches[1].str(), param(request, "limit"),
                                             param(request, "around")));
             });
}

BoardServer::~BoardServer() = default;

int BoardServer::bind(const std::string& host, int port) {
  if (port == 0) return http_->bind_to_any_port(host);
  return http_->bind_to_port(host, port) ? port : -1;
}

void BoardServer::serve() {
  http_->listen_after_bind();
}

void BoardServer::stop() {
  http_->stop();
}

}  // namespace board
