#pragma once

#include "dive/PlayerPresenter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

class FishPresenter;
class Quest;

/// The quest compass: points from the diver to the nearest target of the quest it
/// guides (the scene's crates while the wasabi board is still to be found, else the
/// fish carrying the wanted ingredient of an ingredient quest), with the quest's
/// picture and the distance. Hidden with no such quest, within 4 units of the target,
/// and while the diver is out of sight (in a submarine). Chooses again only when quests
/// start, end or the board quest steps; fish that register later join the targets.
class Compas : public engine::Behaviour {
 public:
  /// Targets this near (world units) or nearer hide the compass.
  static constexpr float kHideDistance = 4.0f;

  engine::Ref<PlayerPresenter> _player;
  /// The arrow: a world object around the diver, turned towards the target.
  engine::Ref<engine::Transform> _parrent;
  /// How far from the diver the arrow sits, in world units.
  float _arrowRadius = 1.6f;
  /// The screen part (picture and distance), shown and hidden with the arrow.
  engine::Ref<engine::GameObject> _view;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _distanceText;

  /// The quest guided now, or null.
  const Quest* GuidedQuest() const { return _quest; }
  /// The nearest live target to `from`, or null.
  static engine::Transform* Nearest(const std::vector<engine::Ref<engine::Transform>>& targets, engine::Vector2 from);
  bool Shown() const { return _view && _view->activeSelf(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ChooseTargets();
  /// Adds `fish` to the targets when it carries what the guided quest wants.
  void AddIfWanted(FishPresenter& fish);
  void SetShown(bool shown);

  Quest* _quest = nullptr;
  std::vector<engine::Ref<engine::Transform>> _transform;
  /// Set by the quest events; the targets are chosen again on the next frame.
  bool _questsChanged = true;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
