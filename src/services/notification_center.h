// The platform's local notifications. Here nothing is shown: the schedule is only recorded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace lumo {

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

  std::string id, name, description;
  Importance importance = Importance::Default;
};

struct LocalNotification {
  std::string channelId, title, text, smallIcon, largeIcon;
  /// Handed back to the game when the player opens it from the notification.
  std::string intentData;
  DateTime fireTime;
};

class NotificationCenter {
 public:
  static NotificationCenter& Current();

  /// Replaces a channel of the same id.
  void RegisterChannel(NotificationChannel channel);
  /// A notification on a channel that is not registered is dropped, with a warning.
  void Send(LocalNotification notification);
  /// Those that are scheduled and those that have fired.
  void CancelAll() { m_schedule.clear(); }

  const std::vector<NotificationChannel>& Channels() const { return m_channels; }
  const std::vector<LocalNotification>& Schedule() const { return m_schedule; }

  /// The notification that the application was opened from, if any.
  std::optional<LocalNotification> lastIntent;

 private:
  std::vector<NotificationChannel> m_channels;
  std::vector<LocalNotification> m_schedule;
};

}  // namespace lumo
