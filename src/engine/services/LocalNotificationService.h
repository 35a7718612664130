#pragma once

#include "engine/services/INotificationService.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Our notification service: the schedule is a small JSON file in the save folder,
/// rewritten (atomically) on every change, so reminders that fall due while the game
/// is closed are still there at the next start. The game shows them itself (desktop or
/// in-game); nothing runs while it is closed.
class LocalNotificationService : public INotificationService {
 public:
  /// Reads the schedule kept in `file`; a missing or unreadable file is an empty
  /// schedule (an unreadable one is logged and replaced at the next change).
  explicit LocalNotificationService(std::filesystem::path file);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const ScheduledNotification& notification) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Scheduled() const override { return _scheduled; }
  std::vector<ScheduledNotification> TakeDue(const DateTime& localNow) override;

  /// The channel with `id`, or null.
  const NotificationChannel* Channel(const std::string& id) const;

 private:
  void Write() const;

  std::filesystem::path _file;
  std::map<std::string, NotificationChannel> _channels;
  std::vector<ScheduledNotification> _scheduled;
};

}  // namespace engine
