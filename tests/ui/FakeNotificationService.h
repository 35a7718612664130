/*
 * Keeps channels and reminders in plain vectors that a test can read directly.
 */
#pragma once

#include "engine/services/INotificationService.h"

#include <algorithm>
#include <vector>

namespace test {

/// Records the schedule in memory, as the device's service would keep it.
class FakeNotificationService : public engine::INotificationService {
 public:
  void RegisterChannel(const engine::NotificationChannel& channel) override { channels.push_back(channel); }
  void Schedule(const engine::ScheduledNotification& notification) override { scheduled.push_back(notification); }
  // Only the reminders go; registered channels stay.
  void CancelAll() override { scheduled.clear(); }
  std::vector<engine::ScheduledNotification> Scheduled() const override { return scheduled; }
  // Copies the due reminders out before erasing them by the same condition, so each is handed over
  // once and in scheduling order. A reminder whose FireTime equals localNow already counts as due.
  std::vector<engine::ScheduledNotification> TakeDue(const engine::DateTime& localNow) override {
    std::vector<engine::ScheduledNotification> due;
    for (const auto& n : scheduled) {
      if (n.FireTime <= localNow) due.push_back(n);
    }
    std::erase_if(scheduled, [&](const auto& n) { return n.FireTime <= localNow; });
    return due;
  }

  std::vector<engine::NotificationChannel> channels;
  std::vector<engine::ScheduledNotification> scheduled;
};

}  // namespace test
