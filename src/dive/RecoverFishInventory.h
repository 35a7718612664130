#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>

namespace game {

/// The end screen's second sub-screen: once shown, the dive ends towards the bar with
/// the whole catch (the scene's travel saves it and records the result).
class RecoverFishInventory : public engine::Behaviour {
 public:
  /// Leaves the dive for the bar; set by the scene (the dive cannot reach scene travel).
  std::function<void()> _endDive;
  /// Shown while the bar loads (optional).
  engine::Ref<engine::GameObject> _loadingObject;

  /// Ends the dive towards the bar; only the first call of each showing leaves.
  void Exit();

  void OnEnable() override;

 private:
  bool _leaving = false;
};

}  // namespace game
