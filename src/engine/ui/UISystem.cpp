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

bool HasCanvasAbove(const GameObject& object) {
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return true;
  return false;
}

}  // namespace

void UISystem::EnsureRegistered() {
  // Systems die with their Runtime, so each new Runtime needs its own registration.
  static std::uint64_t registeredGeneration = ~std::uint64_t{0};
  Runtime& runtime = Runtime::Current();
  if (registeredGeneration == runtime.generation()) return;
  registeredGeneration = runtime.generation();
  runtime.AddSystem(FramePhase::Update, [] { EventSystem::ProcessInput(); });
}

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
