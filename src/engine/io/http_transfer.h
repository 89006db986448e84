// One HTTP GET, shared by the request that wants it and the thread that carries it out.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace lumo {

class HttpTransfer {
 public:
  /// Takes its limits from the settings.
  explicit HttpTransfer(const std::string& url);

  float Progress() const { return m_progress; }
  void Abandon() { m_abandoned = true; }
  bool IsAbandoned() const { return m_abandoned; }
  bool IsFinished() const { return m_finished; }

  // Once it is finished.
  const std::string& Error() const { return m_error; }
  std::string TakeBody() { return std::move(m_body); }

  // For the transfer thread. `handle` is a curl easy handle, and `code` its result.
  void Configure(void* handle);
  void Finish(void* handle, int code);

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);

  std::string m_url;
  std::string m_hostsWithoutProxy;
  size_t m_maxBytes;
  long m_stallSeconds;
  std::string m_body;
  std::string m_error;
  std::atomic<float> m_progress = 0;
  std::atomic<bool> m_abandoned = false;
  std::atomic<bool> m_finished = false;
};

}  // namespace lumo
