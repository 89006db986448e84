/*
 * Delivers messages to the listeners of their type, either at once or through a first-in,
 * first-out queue that OnFrame drains within a time budget. Handlers run inside DispatchMessage,
 * on the caller's stack.
 */
#include "app/message_bus.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace lumo {

void MessageBus::Annouce(Message message) {
  const Ref<MessageBus> bus = Instance();
  if (!bus) return Log::Warning("No message bus for message {}", message.messageType);
  bus->Initialize();
  bus->SendMessage(std::move(message));
}

void MessageBus::AnnouceHighPriorityMessage(const Message& message) {
  const Ref<MessageBus> bus = Instance();
  if (!bus) return Log::Warning("No message bus for message {}", message.messageType);
  // Bypasses the queue, so it overtakes messages that were announced earlier and still wait.
  bus->DispatchMessage(message);
}

void MessageBus::Initialize() {
  // Only the first call empties the queue. Annouce therefore initializes before it sends; in the
  // other order its message would be dropped.
  if (!std::exchange(isInit, true)) normalMSGs.clear();
}

void MessageBus::Subscribe(int type, Owner owner, Handler handler) {
  Initialize();
  listeners[type].push_back({owner, std::move(handler)});
}

void MessageBus::Unsubscribe(int type, Owner owner) {
  const Ref<MessageBus> bus = Instance();
  if (!bus) return;
  bus->Initialize();
  std::vector<Listener>& list = bus->listeners[type];
  const auto found = std::ranges::find(list, owner, &Listener::owner);
  if (found != list.end()) list.erase(found);
}

void MessageBus::SendMessage(Message message, bool immediately) {
  if (immediately) return DispatchMessage(message);
  normalMSGs.push_back(std::move(message));
}

void MessageBus::DispatchMessage(const Message& message) {
  // Creates an empty list for a type nobody listens to. The reference stays valid if a handler
  // subscribes to a new type, because an unordered_map does not move its elements when it grows.
  const std::vector<Listener>& list = listeners[message.messageType];
  for (size_t i = 0; i < list.size(); ++i) {
    const Listener listener = list[i];  // A copy, because the handler may change the list.
    // A handler that throws a standard exception is logged, and the remaining handlers still get
    // the message.
    try {
      if (listener.owner && listener.handler) listener.handler(message);
    } catch (const std::exception& error) {
      Log::Info("Error:{}", error.what());
    }
  }
}

void MessageBus::OnFrame() {
  if (!isInit || normalMSGs.empty()) return;
  lastBreakTime = MonotonicSeconds();
  // Sends at least one message per frame, however small the budget. Time is checked between
  // messages, so one slow handler can overrun it.
  do {
    const Message message = std::move(normalMSGs.front());
    normalMSGs.pop_front();
    DispatchMessage(message);
  } while (!normalMSGs.empty() && MonotonicSeconds() - lastBreakTime < MAX_FRAME_TIME);
}

}  // namespace lumo
