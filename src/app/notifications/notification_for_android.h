// The notifier for Android.
#pragma once

#include "app/notifications/notification_base.h"

namespace lumo {

class NotificationForAndroid : public NotificationBase {
 public:
  // Used both to register the channel and to send, since a notification must name a registered
  // channel to be shown.
  static constexpr const char* default_chanel_id = "bel_channel_id";

  void InitialLocalNotification() override;
  void ScheduleNotification(const NotificationData& data) override;
  void CancelAllNotification() override;
  bool GetNotificationContent() override;
};

}  // namespace lumo
