#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace game {

class FishPresenter;
class PlayerPresenter;

/// Keeps only the fish near the camera awake: every quarter second each registered
/// fish is active exactly when it lies strictly inside camera position ± `_size`.
class AliveFishManager : public engine::Behaviour {
 public:
  engine::Ref<PlayerPresenter> _player;
  /// Half-extents of the active box, world units.
  engine::Vector2 _size{30.0f, 20.0f};

  static AliveFishManager* Instance();
  /// Registers `fish` and hands back the player, or null when no manager exists.
  static PlayerPresenter* AddFish(FishPresenter& fish);
  static void RemoveFish(FishPresenter& fish);
  /// Applies the active box once, now (the timer does it four times a second).
  void Cull();
  std::size_t Count() const { return _fish.size(); }
  /// The registered fish; entries of destroyed fish read null.
  const std::vector<engine::Ref<FishPresenter>>& Registered() const { return _fish; }

  /// Raised for every fish that registers with the manager.
  inline static engine::StaticEvent<FishPresenter&> OnFishAdded;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine CullLoop();
  std::vector<engine::Ref<FishPresenter>> _fish;
};

}  // namespace game
