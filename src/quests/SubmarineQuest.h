#pragma once

#include "engine/core/Event.h"
#include "quests/CountQuest.h"

namespace game {

/// Ride the sunken submarines a number of times.
class SubmarineQuest : public CountQuest {
 public:
  /// A sunken submarine used. Fed from the submarines' event by the scene connections.
  inline static engine::StaticEvent<> OnSubmarineUsed;

  std::string_view KindName() const override { return "SubmarineQuest"; }

 protected:
  std::string_view TextKey() const override { return "submarine_quest"; }
  void OnQuestEnable() override;
};

}  // namespace game
