/*
 * Runs a real HTTP or HTTPS server on its own thread and answers GET requests from a table of
 * replies that the test can change while it runs. The public setters only store a reply or a run
 * of failures under the mutex. The handler counts the hit, lets a pending failure go first, and
 * otherwise sends the stored reply, whole or broken off halfway. Destruction wakes the waiting
 * handlers before it stops the server.
 */
#include "support/http_server.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace lumo {

class HttpServer::State {
 public:
  // Cut and Stalled both announce the full length and send half of it. Cut then ends the transfer
  // at once, while Stalled holds the connection open until the server is destroyed.
  enum class Ending { Whole, Cut, Stalled };
  struct Reply {
    std::string body = "Not found";
    int status = 200;
    std::string location;
    Ending ending = Ending::Whole;
  };

  State(std::unique_ptr<httplib::Server> server, std::string_view scheme)
      : m_server(std::move(server)) {
    // One request to a connection, so that stopping never waits for an idle client.
    m_server->set_keep_alive_max_count(1);
    // One route takes every path, so that requests for unknown paths are counted as well.
    m_server->Get(".*", [this](const auto& request, auto& response) { Answer(request, response); });
    // The system picks a free port. It is bound before the thread starts, because the origin needs
    // its number.
    const int port = m_server->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("cannot listen on loopback");
    m_origin = fmt::format("{}://127.0.0.1:{}", scheme, port);
    // The loop below keeps the constructor from returning until the server runs, so a test's first
    // request finds it listening.
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();
  }
  // The flag is set under the mutex so that a delayed failure cannot miss the wake-up between
  // testing it and going to sleep. Stalled bodies wait on the atomic and delayed failures on the
  // condition variable, so both are notified; the server's thread could not finish while a handler
  // still waits.
  ~State() {
    {
      const std::lock_guard lock(m_mutex);
      m_stopping = true;
    }
    m_stopping.notify_all();
    m_stopped.notify_all();
    m_server->stop();
  }

  const std::string& Origin() const { return m_origin; }
  void Set(const std::string& path, Reply reply) {
    const std::lock_guard lock(m_mutex);
    m_replies[path] = std::move(reply);
  }
  void FailNext(const std::string& path, int times, double delay) {
    const std::lock_guard lock(m_mutex);
    m_failures[path] = {times, std::chrono::duration<double>(delay)};
  }
  int Hits(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    return m_hits[path];
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(m_mutex);
    ++m_hits[request.path];
    if (Failure& failure = m_failures[request.path]; failure.times > 0) {
      // Counted down before the wait, which releases the mutex: requests that arrive during the
      // delay each take a failure of their own, and the test can still change replies.
      --failure.times;
      m_stopped.wait_for(lock, failure.delay, [this] { return m_stopping.load(); });
      response.status = 404;
      return;
    }
    // An unknown path gets a stored 404 with the default body, which a later Set() replaces.
    const Reply reply = m_replies.try_emplace(request.path, Reply{.status = 404}).first->second;
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.ending == Ending::Whole) return response.set_content(reply.body, kContentType);
    // The provider runs after Answer() has returned and unlocked, so it carries its own copy of
    // the reply. For "hello" it announces 5 bytes and writes 2; returning false then breaks off
    // the transfer.
    response.set_content_provider(reply.body.size(), kContentType,
                                  [this, reply](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(reply.body.data(), reply.body.size() / 2);
                                    if (reply.ending == Ending::Stalled) m_stopping.wait(false);
                                    return false;
                                  });
  }

  static constexpr const char* kContentType = "application/octet-stream";

  std::unique_ptr<httplib::Server> m_server;
  std::string m_origin;
  std::mutex m_mutex;
  std::map<std::string, Reply> m_replies;
  std::map<std::string, int> m_hits;
  struct Failure {
    int times = 0;
    std::chrono::duration<double> delay;
  };
  std::map<std::string, Failure> m_failures;
  std::atomic<bool> m_stopping = false;
  std::condition_variable m_stopped;
  // Declared last, so that it is joined first, while the server and the maps its handlers use
  // still exist.
  std::jthread m_thread;
};

HttpServer::HttpServer()
    : m_state(std::make_unique<State>(std::make_unique<httplib::Server>(), "http")) {}

HttpServer::HttpServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : m_state(std::make_unique<State>(
          std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()), "https")) {}

// Defaulted here because the unique_ptr needs the complete State to delete it.
HttpServer::~HttpServer() = default;

std::string HttpServer::Url(const std::string& path) const { return m_state->Origin() + path; }
int HttpServer::Hits(const std::string& path) const { return m_state->Hits(path); }

// Replaces the reply alone: the path's hit count and its pending failures stay as they are.
void HttpServer::Serve(const std::string& path, std::string body, int status) {
  m_state->Set(path, {.body = std::move(body), .status = status});
}

void HttpServer::Redirect(const std::string& path, std::string location) {
  m_state->Set(path, {.body = "Moved", .status = 302, .location = std::move(location)});
}

void HttpServer::Truncate(const std::string& path, std::string body) {
  m_state->Set(path, {.body = std::move(body), .ending = State::Ending::Cut});
}

void HttpServer::FailNext(const std::string& path, int times, double delay) {
  m_state->FailNext(path, times, delay);
}

void HttpServer::Stall(const std::string& path, std::string body) {
  m_state->Set(path, {.body = std::move(body), .ending = State::Ending::Stalled});
}

}  // namespace lumo
