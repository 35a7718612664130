#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Fish;
class FishPresenter;

/// One pluggable behaviour of a live fish (swimming, biting, health, hazards). Sits on
/// the fish's object beside its FishPresenter, which calls the hooks below in part order.
class FishPart : public engine::Behaviour {
 public:
  /// Set by the presenter when it collects its parts.
  void SetUp(FishPresenter* presenter, std::function<const Fish*()> getFish);
  FishPresenter* Presenter() const { return _presenter; }
  const Fish* GetFish() const { return _getFish ? _getFish() : nullptr; }
  bool Dead() const;

  /// `harpooned`: the spear holds the fish (false: it bounced off).
  virtual void OnHarpoonTouched(bool /*harpooned*/) {}
  virtual void OnCatched() {}
  virtual void OnGraphicsCreated(engine::SpriteRenderer* /*renderer*/) {}
  virtual void OnEscape() {}
  virtual void OnPlayerSeen() {}
  virtual void OnDeath() {}

  /// Adds the part class registered under `name` to `object`; null for an unknown name.
  static FishPart* AddByName(const std::string& name, engine::GameObject& object);
  /// Whether a part class is registered under `name`.
  static bool Registered(const std::string& name);

 private:
  FishPresenter* _presenter = nullptr;
  std::function<const Fish*()> _getFish;
};

}  // namespace game
