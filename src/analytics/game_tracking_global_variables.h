// The process-wide texts that the analytics and ad events attach to every event they send.
#pragma once

#include <string>

namespace lumo {

struct GameTrackingGlobalVariables {
  /// "online" or "offline", kept fresh by the global state holder.
  static inline std::string connection;
  /// The screen the player is on, as the screens name it.
  static inline std::string location;
  static inline std::string reward;
};

namespace GameTrackingGlobalConst::Value {
inline constexpr const char* CONNECTION_OFFLINE = "offline";
inline constexpr const char* CONNECTION_ONLINE = "online";
}  // namespace GameTrackingGlobalConst::Value

}  // namespace lumo
