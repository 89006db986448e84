// What each platform's notifier does.
#pragma once

#include <string>

namespace lumo {

struct NotificationData {
  int notification_id = 0;
  std::string title;
  std::string content;
  /// Handed back to the game when the player opens it from the notification.
  std::string data;
  /// In seconds from now.
  int timeToSchedule = 0;
};

class NotificationBase {
 public:
  virtual ~NotificationBase() = default;

  virtual void InitialLocalNotification() = 0;
  virtual void ScheduleNotification(const NotificationData& data) = 0;
  virtual void CancelAllNotification() = 0;
  /// Whether the application was opened from a notification.
  virtual bool GetNotificationContent() = 0;
};

}  // namespace lumo
