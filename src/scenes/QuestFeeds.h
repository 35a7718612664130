#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Subscription.h"

#include <vector>

namespace game {

/// The connections from the game's events to the quest kinds and the hat achievements,
/// which sit below the bar and the dive: served dishes, bagged fish, opened crates,
/// submarine rides, dives, the wasabi tutorial, upgrades and gem exchanges. Also lets
/// the bar's automatic menu ask which dishes the food quests want. Lives beside the
/// quest registry on the object kept across scene loads; bound while enabled.
class QuestFeeds : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Subscription> _feeds;
};

}  // namespace game
