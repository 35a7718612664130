#include "engine/ui/UISystem.h"

#include "engine/core/FindObjects.h"
#include "engine/core/Runtime.h"
#include "engine/media/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// The Runtime that had a canvas enabled; a scene without UI skips the hit tests.
std::uint64_t gRoutingGeneration = 0;

const EngineSystemDeclaration kPointers{EngineSystem::UiPointers, [] {
  if (gRoutingGeneration == Runtime::Current().generation()) EventSystem::ProcessInput();
}};

bool HasCanvasAbove(const GameObject& object) {
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return true;
  return false;
}

}  // namespace

void UISystem::EnsureRegistered() { gRoutingGeneration = Runtime::Current().generation(); }

void UISystem::Refresh() {
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  for (Canvas* canvas : RootCanvases()) {
    canvas->ApplyScreenSize(screen);
    LayoutRebuilder::ForceRebuild(canvas->rectTransform());
  }
}

std::vector<Canvas*> UISystem::RootCanvases() {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : FindObjectsOfType<Canvas>())
    if (canvas->enabled() && !HasCanvasAbove(canvas->gameObject())) canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

}  // namespace engine
