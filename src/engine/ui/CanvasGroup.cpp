/*
 * Folds the canvas groups above an object into one state, and bumps RaycastVersion when a group is
 * switched on or off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) { _alpha = Mathf::Clamp01(value); }
void CanvasGroup::OnEnable() { RaycastVersion::Bump(); }
void CanvasGroup::OnDisable() { RaycastVersion::Bump(); }

GroupState EffectiveGroupState(const GameObject& object) {
  GroupState state;
  for (const GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      state.alpha *= group->alpha();
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      // Only noted here, so that the remaining groups on this object still count before the walk
      // ends.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return state;
}

}  // namespace engine
