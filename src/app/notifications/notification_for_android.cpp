/*
 * Maps the notifier interface onto the notification center: one channel is registered first, and
 * each notification is then sent through it.
 */
#include "app/notifications/notification_for_android.h"

#include "services/notification_center.h"

namespace lumo {

void NotificationForAndroid::InitialLocalNotification() {
  NotificationCenter::Current().RegisterChannel(
      {.id = default_chanel_id,
       .name = "Bel Channel",
       .description = "Bel notifications",
       .importance = NotificationChannel::Importance::High});
}

// Turns the relative delay into a clock time: 3600 requested at 09:00 fires at 10:00.
void NotificationForAndroid::ScheduleNotification(const NotificationData& data) {
  NotificationCenter::Current().Send(
      {.channelId = default_chanel_id,
       .title = data.title,
       .text = data.content,
       .smallIcon = "icon_0",
       .largeIcon = "icon_1",
       .intentData = data.data,
       .fireTime = DateTime::Now().PlusSeconds(data.timeToSchedule)});
}

void NotificationForAndroid::CancelAllNotification() { NotificationCenter::Current().CancelAll(); }

bool NotificationForAndroid::GetNotificationContent() {
  // Reports only that an intent is present; its data is not read here.
  return NotificationCenter::Current().lastIntent.has_value();
}

}  // namespace lumo
