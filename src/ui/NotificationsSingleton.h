#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/services/INotificationService.h"
#include "quests/IQuestNotifications.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

/// The quest reminders: one per active quest on the "quests" channel, due a day after
/// the last change to the set of active quests. Lives on the object kept across scene
/// loads; once a second (real time) it shows what fell due, and at start it shows once
/// what fell due while the game was closed. Main thread only.
class NotificationsSingleton : public engine::Behaviour, public IQuestNotifications {
 public:
  /// Shows a due reminder to the player: true when it was shown (desktop notification).
  using Presenter = std::function<bool(const engine::ScheduledNotification&)>;

  static constexpr const char* kChannelId = "quests";

  /// The notification service; set before Init.
  std::shared_ptr<engine::INotificationService> _service;
  /// Tried first for each due reminder (the desktop); when it returns false or is unset,
  /// `_toast` shows it in the game.
  Presenter _desktop;
  /// The in-game fallback.
  std::function<void(const engine::ScheduledNotification&)> _toast;

  /// Becomes the instance, registers the channel, installs itself in the quest registry,
  /// shows what fell due while the game was closed and rebuilds the schedule.
  void Init();
  static NotificationsSingleton* Instance();

  void SendNotifications(const std::string& channel, const engine::DateTime& fireTime, const std::string& title,
                         const std::string& text, const std::string& smallIcon, const std::string& largeIcon,
                         bool clear);
  void ClearNotifications();
  void SendQuestNotification(const Quest& quest, bool clear) override;
  void ResetNotifications() override;

  /// Shows every reminder due now.
  void ShowDue();

  void Update() override;
  void OnDestroy() override;

 private:
  double _nextPoll = 0.0;
};

}  // namespace game
