#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

#include <functional>
#include <vector>

namespace game {

/// Relays the quest registry's news to the player's scene objects while enabled. The
/// registry sits in another library, so the scene hands in how to listen to it.
class PlayerEvents : public engine::Behaviour {
 public:
  /// Subscribes `events` to the registry's quest-completed and quest-progress news
  /// (calling QuestCompleted and QuestProgress); the subscriptions end on disable.
  using Listen = std::function<std::vector<engine::Subscription>(PlayerEvents& events)>;

  engine::Event<> _onQuestProgress;
  engine::Event<> _onEventCompleted;
  Listen _listen;

  void QuestCompleted() { _onEventCompleted.Invoke(); }
  void QuestProgress() { _onQuestProgress.Invoke(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
