// The scene's local-notification manager, which forwards to the platform's notifier.
#pragma once

#include <memory>

#include "app/notifications/notification_for_android.h"
#include "app/singleton_mono.h"

namespace lumo {

class NotificationManagerBase : public framework::SingletonMono<NotificationManagerBase> {
 public:
  virtual void InitNotification() { Notifier().InitialLocalNotification(); }
  virtual void ScheduleNotification(const NotificationData& data) {
    Notifier().ScheduleNotification(data);
  }
  virtual void CancelAllNotification() { Notifier().CancelAllNotification(); }
  virtual bool GetNotificationContent() { return Notifier().GetNotificationContent(); }

 private:
  NotificationBase& Notifier() {
    if (!notificationBase) notificationBase = std::make_unique<NotificationForAndroid>();
    return *notificationBase;
  }

  std::unique_ptr<NotificationBase> notificationBase;
};

class NotificationManager : public NotificationManagerBase {
 public:
  static constexpr std::string_view TAG = "[Notification] ";

  static Ref<NotificationManager> instance() { return As<NotificationManager>(); }

  /// Called on pause and on quit. The game has no reminders to schedule.
  void ScheduleLocalNotification() {}

  void OnStart() override {
    InitNotification();
    CancelAllNotification();
  }
};

}  // namespace lumo
