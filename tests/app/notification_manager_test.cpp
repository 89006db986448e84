/*
 * Leaves a channel and a sent notification in the shared center, then adds the manager, and one
 * frame later finds a single channel and an empty schedule, before reading back a newly scheduled
 * entry.
 */
#include "app/notifications/notification_manager.h"

#include <gtest/gtest.h>

#include "services/notification_center.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

TEST(NotificationManager, RegistersItsChannelClearsOldOnesAndSchedulesFromNow) {
  NotificationCenter& center = NotificationCenter::Current();
  // The manager's own id is taken beforehand, so a count of one afterwards shows that the old
  // channel did not stay beside the new one.
  center.RegisterChannel({.id = "bel_channel_id"});
  center.Send({.channelId = "bel_channel_id", .title = "left from before"});
  BareScene scene;
  NotificationManager& manager = scene.Add<NotificationManager>();
  scene.Frame();
  ASSERT_EQ(center.Channels().size(), 1u);
  EXPECT_EQ(center.Channels()[0].name, "Bel Channel");
  EXPECT_EQ(center.Channels()[0].importance, NotificationChannel::Importance::High);
  EXPECT_TRUE(center.Schedule().empty());

  manager.ScheduleNotification(
      {.title = "Come back", .content = "A new song", .data = "song=3", .timeToSchedule = 3600});
  ASSERT_EQ(center.Schedule().size(), 1u);
  const LocalNotification& sent = center.Schedule()[0];
  EXPECT_EQ(sent.channelId, "bel_channel_id");
  EXPECT_EQ(sent.text, "A new song");
  EXPECT_EQ(sent.intentData, "song=3");
  EXPECT_EQ(sent.smallIcon + sent.largeIcon, "icon_0icon_1");
  // The one-hour delay is measured from the present, with a second allowed between the two clock
  // readings.
  EXPECT_NEAR(sent.fireTime.SecondsSince(DateTime::Now()), 3600, 1);
}

}  // namespace
}  // namespace lumo
