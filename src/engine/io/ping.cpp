#include "engine/io/ping.h"

#include <algorithm>
#include <cerrno>

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/time.h"
#include "engine/io/network.h"

namespace lumo {

namespace {

// The usual targets are name servers, which listen there.
constexpr uint16_t kProbePort = 53;
// Loopback answers within microseconds; waiting for it makes the outcome independent of load.
constexpr int kLoopbackWaitMilliseconds = 100;
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

bool SendEcho(int socket) {
  // The kernel fills in the identifier and the checksum.
  icmphdr echo{};
  echo.type = ICMP_ECHO;
  return send(socket, &echo, sizeof echo, 0) == sizeof echo;
}

}  // namespace

Ping::Ping(const std::string& address)
    : m_startFrame(Time::RealFrameCount()), m_startTime(Time::Real()) {
  sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(kProbePort)};
  if (Network::IsOffline() || inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return;

  m_socket = socket(AF_INET, SOCK_DGRAM | kSocketFlags, IPPROTO_ICMP);
  m_icmp = m_socket >= 0;
  if (!m_icmp) m_socket = socket(AF_INET, SOCK_STREAM | kSocketFlags, 0);
  if (m_socket < 0) return;

  if (connect(m_socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0 &&
      errno != EINPROGRESS) {
    Close(errno == ECONNREFUSED);
  } else if (m_icmp && !SendEcho(m_socket)) {
    Close(false);
  } else if (ntohl(target.sin_addr.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET) {
    Poll(kLoopbackWaitMilliseconds);
  }
}

Ping::~Ping() {
  if (m_socket >= 0) close(m_socket);
}

bool Ping::IsDone() {
  if (Time::RealFrameCount() == m_startFrame) return false;
  if (m_socket >= 0) Poll(0);
  return m_socket < 0;
}

void Ping::Poll(int waitMilliseconds) {
  pollfd watched{.fd = m_socket, .events = static_cast<short>(m_icmp ? POLLIN : POLLOUT)};
  if (poll(&watched, 1, waitMilliseconds) > 0) Close(ReadAnswer());
}

bool Ping::ReadAnswer() const {
  if (m_icmp) {
    icmphdr reply{};
    return recv(m_socket, &reply, sizeof reply, 0) > 0 && reply.type == ICMP_ECHOREPLY;
  }
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
         (error == 0 || error == ECONNREFUSED);
}

void Ping::Close(bool answered) {
  close(m_socket);
  m_socket = -1;
  if (answered) m_milliseconds = std::max(1, static_cast<int>((Time::Real() - m_startTime) * 1000));
}

}  // namespace lumo
