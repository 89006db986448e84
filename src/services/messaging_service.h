// Push messaging: a registration token, topics, and messages from the platform.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace lumo {

struct PushMessage {
  std::string from, link;
  bool hasNotification = false;
  std::string title, body;
  std::map<std::string, std::string> data;
};

/// Handlers run on the services' worker. Nothing reaches this machine from outside, so the local
/// form hands out a token made on the device and delivers only the messages a caller injects.
class MessagingService {
 public:
  using MessageHandler = std::function<void(const PushMessage&)>;
  using TokenHandler = std::function<void(const std::string&)>;

  static MessagingService& Current();

  /// With it on, the token is handed to the token handler as soon as one is set.
  void SetTokenRegistrationOnInitEnabled(bool enabled);
  void SetHandlers(MessageHandler onMessage, TokenHandler onToken);
  void ClearHandlers() { SetHandlers({}, {}); }
  /// Does not wait for the platform's answer.
  void SubscribeAsync(const std::string& topic);
  std::vector<std::string> Topics() const;
  /// Delivers a message as the platform would.
  void Deliver(PushMessage message);

 private:
  void SendTokenLocked();

  mutable std::mutex m_mutex;
  bool m_registerOnInit = false;
  bool m_tokenSent = false;
  MessageHandler m_onMessage;
  TokenHandler m_onToken;
  std::vector<std::string> m_topics;
};

}  // namespace lumo
