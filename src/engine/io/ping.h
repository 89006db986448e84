// One echo of an IPv4 address: ICMP where the user may send it, else a TCP probe, for which a
// refusal is an answer too.
#pragma once

#include <cstdint>
#include <string>

namespace lumo {

/// Poll it once a frame; it has no time-out of its own. It is never done in the frame that started
/// it, and a loopback address is done in the next. Main thread only.
class Ping {
 public:
  explicit Ping(const std::string& address);
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;
  ~Ping();

  bool IsDone();
  /// The round trip as seen by the poll that found the answer: at least 1, or -1 without one.
  int Milliseconds() const { return m_milliseconds; }

 private:
  void Poll(int waitMilliseconds);
  bool ReadAnswer() const;
  void Close(bool answered);

  int m_socket = -1;
  bool m_icmp = false;
  int m_milliseconds = -1;
  int64_t m_startFrame;
  double m_startTime;
};

}  // namespace lumo
