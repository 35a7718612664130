#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastVersion.h"

namespace engine {

class GameObject;

/// Fades and gates a whole subtree: its alpha multiplies into every graphic below it,
/// and clearing interactable or blocksRaycasts turns off the controls or the hit
/// testing below it. Nested groups multiply their alphas and AND their flags, up to
/// and including a group with ignoreParentGroups. Only enabled groups count.
class CanvasGroup : public Behaviour {
 public:
  /// 0..1, clamped on set.
  float alpha() const { return _alpha; }
  void SetAlpha(float value);
  bool interactable = true;
  RaycastFlag blocksRaycasts = true;
  RaycastFlag ignoreParentGroups = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float _alpha = 1.0f;
};

/// What the canvas groups above an object (its own included) add up to.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Folds the enabled canvas groups from `object` up to the root (or to the first one
/// that ignores its parents).
GroupState EffectiveGroupState(const GameObject& object);

}  // namespace engine
