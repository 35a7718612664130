#pragma once

#include "engine/core/Event.h"
#include "quests/CountQuest.h"

namespace game {

/// Open a number of underwater crates.
class CratesQuest : public CountQuest {
 public:
  /// An underwater crate opened. Fed from the crates' event by the scene connections.
  inline static engine::StaticEvent<> OnCrateOpened;

  std::string_view KindName() const override { return "CratesQuest"; }

 protected:
  std::string_view TextKey() const override { return "crates_quest"; }
  void OnQuestEnable() override;
};

}  // namespace game
