#include "services/notification_center.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run.h"

namespace lumo {

NotificationCenter& NotificationCenter::Current() { return PerRun<NotificationCenter>(); }

void NotificationCenter::RegisterChannel(NotificationChannel channel) {
  std::erase_if(m_channels, [&](const NotificationChannel& old) { return old.id == channel.id; });
  m_channels.push_back(std::move(channel));
}

void NotificationCenter::Send(LocalNotification notification) {
  if (std::ranges::count(m_channels, notification.channelId, &NotificationChannel::id) == 0) {
    return Log::Warning("There is no notification channel {}", notification.channelId);
  }
  m_schedule.push_back(std::move(notification));
}

}  // namespace lumo
