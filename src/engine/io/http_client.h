// Carries out every HTTP transfer of a run, side by side on one thread.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "engine/io/http_transfer.h"

namespace lumo {

/// Main thread only. The thread starts with the first transfer.
class HttpClient {
 public:
  /// The error is empty on success.
  using Completion = std::function<void(std::string body, std::string error)>;

  HttpClient();
  ~HttpClient();

  /// `done` runs in a later Deliver, unless the transfer is abandoned first.
  std::shared_ptr<HttpTransfer> Get(const std::string& url, Completion done);
  void Deliver();
  bool IsBusy() const { return !m_calls.empty(); }

 private:
  class Loop;
  struct Call {
    std::shared_ptr<HttpTransfer> transfer;
    Completion done;
    bool started;
  };

  std::list<Call> m_calls;
  std::unique_ptr<Loop> m_loop;
};

}  // namespace lumo
