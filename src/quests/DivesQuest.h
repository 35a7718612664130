#pragma once

#include "engine/core/Event.h"
#include "quests/CountQuest.h"

namespace game {

/// Make a number of dives.
class DivesQuest : public CountQuest {
 public:
  /// A scene loaded, with its index. Fed from scene travel by the scene connections.
  inline static engine::StaticEvent<int> OnSceneChange;

  /// The dive scene's build index.
  static constexpr int kDiveSceneIndex = 2;

  std::string_view KindName() const override { return "DivesQuest"; }

 protected:
  std::string_view TextKey() const override { return "dives_quest"; }
  void OnQuestEnable() override;
};

}  // namespace game
