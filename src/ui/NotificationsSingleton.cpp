/*
 * Keeps the service's schedule in step with the active quests and hands due reminders to the
 * presenters. Init publishes the live instance, registers the channel and hooks into the quest
 * registry; from then on Update polls ShowDue, while ResetNotifications rebuilds the whole
 * schedule from QuestsSystem. OnDestroy undoes the registry hook.
 */
#include "ui/NotificationsSingleton.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "quests/Quest.h"
#include "quests/QuestsSystem.h"
#include "ui/LabelLocalization.h"

namespace game {
namespace {

engine::Ref<NotificationsSingleton>& Live() {
  static engine::Ref<NotificationsSingleton> live;
  static engine::ProcessWideReset reset{[] { live = nullptr; }};
  return live;
}

}  // namespace

NotificationsSingleton* NotificationsSingleton::Instance() { return Live().Get(); }

void NotificationsSingleton::Init() {
  if (!_service) throw std::logic_error("NotificationsSingleton: _service is not set");
  Live() = this;
  _service->RegisterChannel({kChannelId, "Reef Quest", "Quest notifications", 4});
  QuestsSystem::SetNotifications(this);
  // Due reminders are taken before the reset, which cancels everything scheduled and would drop
  // them unseen.
  ShowDue();
  ResetNotifications();
}

void NotificationsSingleton::OnDestroy() {
  // Another live instance may already have taken over; its registration must stay.
  if (Live().Get() != this && Live()) return;
  if (QuestsSystem::Notifications() == this) QuestsSystem::SetNotifications(nullptr);
}

void NotificationsSingleton::SendNotifications(const std::string& channel, const engine::DateTime& fireTime,
                                               const std::string& title, const std::string& text,
                                               const std::string& smallIcon, const std::string& largeIcon,
                                               bool clear) {
  if (!_service) return;
  if (clear) _service->CancelAll();
  _service->Schedule({channel, title, text, smallIcon, largeIcon, fireTime});
}

void NotificationsSingleton::ClearNotifications() {
  if (_service) _service->CancelAll();
}

void NotificationsSingleton::SendQuestNotification(const Quest& quest, bool clear) {
  // The texts are translated here, so a scheduled reminder keeps the language of that moment until
  // the next reset.
  SendNotifications(kChannelId, engine::Time::Now().AddDays(1), LabelLocalization::Translate("notification_quest_title"),
                    LabelLocalization::Translate("notification_quest_text"), quest.NotificationSmallImageID(),
                    quest.NotificationBigImageID(), clear);
}

void NotificationsSingleton::ResetNotifications() {
  ClearNotifications();
  // The schedule is cleared once above; passing true here would leave only the last quest's
  // reminder.
  for (const Quest* quest : QuestsSystem::ActiveQuests()) SendQuestNotification(*quest, false);
}

void NotificationsSingleton::ShowDue() {
  if (!_service) return;
  for (const engine::ScheduledNotification& due : _service->TakeDue(engine::Time::Now())) {
    engine::Log::Info("Reminder due: {}", due.Title);
    if (_desktop && _desktop(due)) continue;
    if (_toast) _toast(due);
  }
}

void NotificationsSingleton::Update() {
  const double now = engine::Time::realtimeSinceStartup();
  if (now < _nextPoll) return;
  // Counted from now, so a long frame costs one poll, not a burst of missed ones.
  _nextPoll = now + 1.0;
  ShowDue();
}

}  // namespace game
