#pragma once

namespace game {

class Quest;

/// The quest reminders as the registry sees them; the notifications singleton
/// implements it and installs itself in QuestsSystem at boot.
class IQuestNotifications {
 public:
  virtual ~IQuestNotifications() = default;
  /// Schedules the reminder of `quest`, cancelling every reminder first when `clear`.
  virtual void SendQuestNotification(const Quest& quest, bool clear) = 0;
  /// Cancels every reminder, then schedules one per active quest.
  virtual void ResetNotifications() = 0;
};

}  // namespace game
