// Publish and subscribe by message type, with queued messages spread over frames.
#pragma once

#include <any>
#include <deque>
#include <unordered_map>
#include <vector>

#include "app/singleton_mono.h"

namespace lumo {

struct Message {
  int messageType = 0;
  std::any data;
};

namespace MessageBusType {
inline constexpr int UPDATE_CONTENT_TOOL_CONFIG = 1;
inline constexpr int ON_IAP_UPDATE = 2;
inline constexpr int CHANGE_WEAPON = 3;
inline constexpr int CHANGE_MC_SKIN = 4;
inline constexpr int TRIGGER_SKIN_SHOP = 5;
inline constexpr int SHOP_BUY_SUCCESS = 7;
inline constexpr int TRIGGER_SKIN_SHOP_AP = 8;
inline constexpr int USER_FB_LOGIN = 9;
}  // namespace MessageBusType

class MessageBus : public SingletonMono<MessageBus> {
 public:
  using Handler = std::function<void(const Message&)>;

  /// The real seconds that one frame may spend on queued messages.
  float MAX_FRAME_TIME = 1.0f / 60;

  static void Annouce(Message message);
  static void AnnouceHighPriorityMessage(const Message& message);

  void Initialize();
  /// The handler is known by its owner, and is not called once the owner is gone.
  void Subscribe(int type, Owner owner, Handler handler);
  /// Removes the owner's first handler of that type.
  static void Unsubscribe(int type, Owner owner);
  void SendMessage(Message message, bool immediately = false);
  /// Walks the handlers by index, so one added meanwhile is reached, and one that removes itself
  /// makes the walk skip the next.
  void DispatchMessage(const Message& message);

  void OnStart() override { Initialize(); }
  void OnFrame() override;

 private:
  struct Listener {
    Owner owner;
    Handler handler;
  };

  std::unordered_map<int, std::vector<Listener>> listeners;
  std::deque<Message> normalMSGs;
  double lastBreakTime = 0;
  bool isInit = false;
};

}  // namespace lumo
