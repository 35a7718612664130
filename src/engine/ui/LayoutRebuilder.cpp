/*
 * Keeps one process-wide dirty flag for the UI layout and lays out a subtree on request.
 * ForceRebuild neither reads nor clears the flag, so its caller decides when a pass is due and
 * when the flag is reset.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessWide.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RaycastVersion.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
namespace {

// A new Runtime lays out whatever it builds first.
bool gDirty = true;
const ProcessWideReset kReset{[] { gDirty = true; }};

// An inactive object cuts off its whole subtree. Parents go into `out` before their children, and
// both passes of ForceRebuild depend on that order.
void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
  if (!object.IsAlive() || !object.activeInHierarchy()) return;
  out.push_back(&object);
  for (const auto& child : object.children()) CollectActive(*child, out);
}

}  // namespace

void LayoutRebuilder::MarkDirty() {
  gDirty = true;
  RaycastVersion::Bump();
}
bool LayoutRebuilder::IsDirty() { return gDirty; }
void LayoutRebuilder::ClearDirty() { gDirty = false; }

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
  std::vector<GameObject*> objects;
  CollectActive(root.gameObject(), objects);
  // Pre-order reversed puts every object after all of its descendants.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    for (ContentSizeFitter* fitter : (*it)->GetComponents<ContentSizeFitter>())
      if (fitter->enabled()) fitter->Fit();
  for (GameObject* object : objects)
    for (LayoutGroup* group : object->GetComponents<LayoutGroup>())
      if (group->enabled()) group->PlaceChildren();
}

}  // namespace engine
