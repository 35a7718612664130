/*
 * Checks that each quest change reschedules one reminder per active quest for a day later, and
 * that due reminders show once, on the desktop or as a toast. The base fixture supplies the
 * quests, NotificationsSingleton turns their state into notifications, and either the in-memory
 * fake or the file-backed service holds them. The tests set engine time by hand, change a quest
 * and read the schedule. The last test uses the file-backed service alone.
 */
#include "../quests/QuestsFixture.h"
#include "FakeNotificationService.h"

#include "engine/services/LocalNotificationService.h"
#include "ui/NotificationsSingleton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::DateTime;

class NotificationsTest : public test::QuestsTest {
 protected:
  // The singleton goes before the services and lists it reports to.
  ~NotificationsTest() override {
    if (game::NotificationsSingleton* notifications = game::NotificationsSingleton::Instance()) {
      // This body runs before the members are destroyed, and the extra frame completes the destroy
      // while service and saved still exist.
      engine::Destroy(notifications->gameObject());
      StepFrames(1);
    }
  }

  game::NotificationsSingleton& StartNotifications(engine::INotificationService& on) {
    engine::GameObject& object = engine::CreateGameObject("Notifications");
    auto& notifications = object.AddComponent<game::NotificationsSingleton>();
    // The empty deleter makes this pointer non-owning. The test keeps ownership of the service,
    // and a real delete would free a fixture member.
    notifications._service = std::shared_ptr<engine::INotificationService>(&on, [](engine::INotificationService*) {});
    notifications._toast = [this](const engine::ScheduledNotification& n) { toasts.push_back(n.LargeIcon); };
    // Init comes last because it already uses the service: on return the channel is registered and
    // the first reminders are scheduled.
    notifications.Init();
    return notifications;
  }
  std::vector<std::string> LargeIcons() const {
    std::vector<std::string> icons;
    for (const auto& n : service.scheduled) icons.push_back(n.LargeIcon);
    return icons;
  }
  // True for an empty schedule too, so callers also check the count or the icons. Fire times are
  // converted to UTC first, which keeps the result independent of the machine's time zone.
  bool AllDueAt(DateTime utc) const {
    return std::all_of(service.scheduled.begin(), service.scheduled.end(),
                       [&](const auto& n) { return n.FireTime.ToUniversalTime() == utc; });
  }

  test::FakeNotificationService service;
  std::unique_ptr<engine::LocalNotificationService> saved;
  std::vector<std::string> toasts;
};

TEST_F(NotificationsTest, OneReminderPerActiveQuestADayAfterEachChange) {
  Start();
  game::NotificationsSingleton& notifications = StartNotifications(service);
  ASSERT_EQ(service.channels.size(), 1u);
  EXPECT_EQ(service.channels[0].Id, "quests");
  EXPECT_EQ(service.channels[0].Name, "Reef Quest");
  EXPECT_EQ(service.channels[0].Importance, 4);
  // After the start: today's two daily quests.
  EXPECT_EQ(LargeIcons(), (std::vector<std::string>{"search", "search"}));
  EXPECT_TRUE(AllDueAt(DateTime(2026, 3, 11, 12, 0, 0)));

  // A start at 14:00 moves every reminder to 14:00 tomorrow.
  engine::Time::SetUtcNow(DateTime(2026, 3, 10, 14, 0, 0));
  mainList->SetCurrentQuest(0);
  EXPECT_EQ(LargeIcons(), (std::vector<std::string>{"search", "search", "fish_tuna"}));
  EXPECT_TRUE(AllDueAt(DateTime(2026, 3, 11, 14, 0, 0)));
  EXPECT_EQ(service.scheduled[2].SmallIcon, "search");

  // Three active, one completes at 18:00: two remain, due 18:00 the next day.
  engine::Time::SetUtcNow(DateTime(2026, 3, 10, 18, 0, 0));
  game::DivesQuest::OnSceneChange.Invoke(2);
  EXPECT_EQ(service.scheduled.size(), 2u);
  EXPECT_TRUE(AllDueAt(DateTime(2026, 3, 11, 18, 0, 0)));

  // A drop leaves the others; nothing active leaves nothing scheduled.
  game::QuestsSystem::DropQuest(*dailyCrates);
  EXPECT_EQ(LargeIcons(), (std::vector<std::string>{"fish_tuna"}));
  // Turned off so that finishing this quest leaves no follow-up active, as the empty schedule
  // below requires.
  catchTuna->_startNextOnFinish = false;
  game::BringIngredientQuest::OnFishAdded.Invoke(*tuna, 1);
  EXPECT_TRUE(service.scheduled.empty());
  (void)notifications;
}

TEST_F(NotificationsTest, DueRemindersShowOnceThroughTheDesktopOrElseAToast) {
  Start();
  game::NotificationsSingleton& notifications = StartNotifications(service);
  int desktop = 0;
  bool desktopUp = true;
  notifications._desktop = [&](const engine::ScheduledNotification&) {
    ++desktop;
    return desktopUp;
  };
  // One second past the due time of 12:00, so both daily reminders are ready for the component's
  // own check while frames are stepped.
  engine::Time::SetUtcNow(DateTime(2026, 3, 11, 12, 0, 1));
  StepSeconds(1.5);
  EXPECT_EQ(desktop, 2);
  EXPECT_TRUE(toasts.empty());
  StepSeconds(3.0);
  EXPECT_EQ(desktop, 2) << "each reminder shows once";

  // A desktop callback that returns false makes the reminder fall back to a toast.
  desktopUp = false;
  // This change schedules the daily quests again along with the new one, so three toasts follow
  // although two reminders were already shown.
  mainList->SetCurrentQuest(0);
  engine::Time::SetUtcNow(DateTime(2026, 3, 13, 0, 0, 0));
  notifications.ShowDue();
  EXPECT_EQ(toasts, (std::vector<std::string>{"search", "search", "fish_tuna"}));
}

TEST_F(NotificationsTest, RemindersThatFellDueWhileClosedShowAtTheNextStart) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "reefbar_notifications_test.json";
  // The path is the same on every run, so a leftover file would otherwise be loaded as the
  // schedule.
  std::filesystem::remove(file);
  Start();
  saved = std::make_unique<engine::LocalNotificationService>(file);
  StartNotifications(*saved);
  EXPECT_EQ(saved->Scheduled().size(), 2u);
  // The game was closed for two days; the schedule waited in the save folder.
  engine::Time::SetUtcNow(DateTime(2026, 3, 12, 12, 0, 0));
  // A second service on the same file plays the next start. Finding two reminders shows that the
  // first wrote them out without having to be destroyed.
  engine::LocalNotificationService reopened(file);
  ASSERT_EQ(reopened.Scheduled().size(), 2u);
  EXPECT_EQ(reopened.Scheduled()[0].FireTime.ToUniversalTime(), DateTime(2026, 3, 11, 12, 0, 0));
  reopened.RegisterChannel({"quests", "Reef Quest", "Quest notifications", 4});
  EXPECT_EQ(reopened.TakeDue(engine::Time::Now()).size(), 2u);
  EXPECT_TRUE(reopened.TakeDue(engine::Time::Now()).empty());
  // A third instance reads the file afresh, because the empty result above could come from memory
  // alone.
  EXPECT_TRUE(engine::LocalNotificationService(file).Scheduled().empty()) << "shown reminders leave the file";
  std::filesystem::remove(file);
}

TEST(LocalNotificationServiceTest, AnUnreadableScheduleStartsEmptyAndUnknownChannelsAreRefused) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "reefbar_notifications_bad.json";
  { std::ofstream(file) << "{ not json"; }
  // The temporary stream has closed by now, so the broken text is on disk when the constructor
  // reads it.
  engine::LocalNotificationService service(file);
  EXPECT_TRUE(service.Scheduled().empty());
  // No channel has been registered on this service, so the id "nowhere" is unknown and the
  // reminder is dropped.
  service.Schedule({"nowhere", "t", "x", "s", "l", DateTime(2026, 1, 1)});
  EXPECT_TRUE(service.Scheduled().empty());
  std::filesystem::remove(file);
}

}  // namespace
