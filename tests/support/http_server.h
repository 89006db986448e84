// A real web server on an ephemeral loopback port, which can be told to misbehave.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace lumo {

/// Paths begin with "/". One that has not been given an answer is a 404.
class HttpServer {
 public:
  HttpServer();
  /// Speaks HTTPS, from two PEM files.
  HttpServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
  ~HttpServer();

  std::string Url(const std::string& path) const;
  /// The number of requests for that path so far.
  int Hits(const std::string& path) const;

  void Serve(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string location);
  /// Sends half of the body, then cuts the connection.
  void Truncate(const std::string& path, std::string body);
  /// Answers the next `times` requests for that path with a 404, each after `delay` seconds, and
  /// the later ones as before.
  void FailNext(const std::string& path, int times, double delay = 0);
  /// Sends half of the body, then nothing more for as long as the server lives.
  void Stall(const std::string& path, std::string body = "..");

 private:
  class State;
  std::unique_ptr<State> m_state;
};

}  // namespace lumo
