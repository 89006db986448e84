#include "services/messaging_service.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "engine/core/run.h"
#include "services/sdk_worker.h"

namespace lumo {

MessagingService& MessagingService::Current() { return PerRun<MessagingService>(); }

void MessagingService::SetTokenRegistrationOnInitEnabled(bool enabled) {
  const std::lock_guard lock(m_mutex);
  m_registerOnInit = enabled;
  SendTokenLocked();
}

void MessagingService::SetHandlers(MessageHandler onMessage, TokenHandler onToken) {
  const std::lock_guard lock(m_mutex);
  m_onMessage = std::move(onMessage);
  m_onToken = std::move(onToken);
  SendTokenLocked();
}

void MessagingService::SendTokenLocked() {
  if (m_tokenSent || !m_registerOnInit || !m_onToken) return;
  m_tokenSent = true;
  SdkWorker::Post(
      [onToken = m_onToken, token = fmt::format("{:016x}{:016x}", std::random_device{}(),
                                                std::random_device{}())] { onToken(token); });
}

void MessagingService::SubscribeAsync(const std::string& topic) {
  const std::lock_guard lock(m_mutex);
  if (std::ranges::find(m_topics, topic) == m_topics.end()) m_topics.push_back(topic);
}

std::vector<std::string> MessagingService::Topics() const {
  const std::lock_guard lock(m_mutex);
  return m_topics;
}

void MessagingService::Deliver(PushMessage message) {
  const std::lock_guard lock(m_mutex);
  if (!m_onMessage) return;
  SdkWorker::Post([onMessage = m_onMessage, message = std::move(message)] { onMessage(message); });
}

}  // namespace lumo
