#pragma once

#include "dive/WaterHoldInteractable.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

#include <deque>
#include <limits>
#include <vector>

namespace engine {
class CapsuleCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Fish;
class FishMovement;
class FishPart;
class Ingredient;
class PlayerPresenter;

/// A live fish of the dive: the hub of its parts. Swims while alive; once dead it
/// releases its loot, at once or (for fish that need the knife) one item per
/// butchering hold, then shrinks away.
class FishPresenter : public WaterHoldInteractable {
 public:
  /// Where released loot goes (the loot in the water, or the bag): ingredient, stars, position.
  inline static engine::StaticEvent<const Ingredient&, int, engine::Vector2> OnLootReleasedStatic;

  /// Sets the catalogue entry and builds the parts it names; call once, right after
  /// adding the presenter to an object with a Rigidbody2D and a CapsuleCollider2D.
  void SetFish(const Fish& fish);
  /// The warning marker, shown only for an aggressive fish while alive.
  engine::Ref<engine::GameObject> _marker;

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const Fish* GetFish() const { return _fish; }
  PlayerPresenter* Player() const { return _player.Get(); }
  FishMovement* Movement() const { return _movement; }
  engine::Rigidbody2D* Rigidbody() const { return _rigidbody; }
  engine::CapsuleCollider2D* Collider() const { return _collider; }
  engine::Transform* Graphics() const;
  bool Dead() const { return _dead; }
  float NeededForce() const;
  /// World units the player's spear reaches.
  float SpearReach() const;
  /// Where the player's gun is (the player when it has none).
  engine::Vector2 GunPosition() const;
  template <class T>
  T* Part() const {
    for (FishPart* part : _fishParts) {
      if (auto* typed = dynamic_cast<T*>(part)) return typed;
    }
    return nullptr;
  }

  /// Current heading; the model faces it.
  engine::Vector2 Direction{-1.0f, 0.0f};

  void OnHarpoonTouched(bool harpooned);
  void OnCatched();
  void OnEscape();
  void OnPlayerSeen();
  /// Runs once: stops the fish and releases its loot.
  void Die();

  bool Interactable() const override { return _dead && KnifeNeeded() && _interactable; }
  /// Loot items still inside the fish.
  std::size_t LootLeft() const { return _loot.size(); }

 protected:
  void InteractAction() override;
  void OnStartInteraction() override;
  void OnStopInteraction() override;

 private:
  bool KnifeNeeded() const;
  void CreateGraphics();
  void SwitchVisibility(bool visible);
  void RotateSelf(float dt);
  void ReleaseNextLoot();
  void ShrinkAway();
  void ShowMarker();

  const Fish* _fish = nullptr;
  engine::Ref<PlayerPresenter> _player;
  engine::CapsuleCollider2D* _collider = nullptr;
  engine::Rigidbody2D* _rigidbody = nullptr;
  std::vector<FishPart*> _fishParts;
  std::deque<const Ingredient*> _loot;
  FishMovement* _movement = nullptr;
  engine::Ref<engine::GameObject> _graphics;
  engine::SpriteRenderer* _renderer = nullptr;
  bool _prevVisible = true;
  bool _interactable = true;
  bool _dead = false;
  bool _registered = false;
  float _pitch = 0.0f;
  float _shownRoll = std::numeric_limits<float>::quiet_NaN();  // degrees last given to the model
  engine::Quaternion _shownRotation;
};

}  // namespace game
