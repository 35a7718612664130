#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/media/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// The Runtime that had a canvas enabled; a scene without UI skips the hit tests.
std::uint64_t gRoutingGeneration = 0;

const EngineSystemDeclaration kPointers{EngineSystem::UiPointers, [] {
  if (gRoutingGeneration == Runtime::Current().generation()) EventSystem::ProcessInput();
}};

// The enabled canvases of active objects, in the order they were enabled.
std::vector<Canvas*>& Registered() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// The last sorted answer of RootCanvases, with the sort order each canvas had then.
struct SortedCanvases {
  bool valid = false;
  std::uint64_t tree = 0;
  std::vector<std::pair<Canvas*, int>> canvases;
};

SortedCanvases& Sorted() {
  static SortedCanvases sorted;
  return sorted;
}

const ProcessWideReset kReset{[] {
  Registered().clear();
  Sorted() = {};
}};

bool StillSorted(const SortedCanvases& sorted) {
  if (!sorted.valid || sorted.tree != HierarchyVersion::Current()) return false;
  return std::all_of(sorted.canvases.begin(), sorted.canvases.end(),
                     [](const auto& entry) { return entry.first->sortOrder == entry.second; });
}

constexpr int kLayoutPasses = 4;

bool HasCanvasAbove(const GameObject& object) {
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return true;
  return false;
}

std::size_t IndexIn(const std::vector<GameObject*>& objects, const GameObject* object) {
  std::size_t i = 0;
  while (i < objects.size() && objects[i] != object) ++i;
  return i;
}

// Compares lexicographically as the objects' places in a depth-first walk of the loaded
// scenes (active scene first).
std::vector<std::size_t> HierarchyKey(const GameObject& object) {
  std::vector<std::size_t> key;
  const GameObject* o = &object;
  for (; o->parent(); o = o->parent()) {
    const auto& siblings = o->parent()->children();
    std::size_t i = 0;
    while (i < siblings.size() && siblings[i].get() != o) ++i;
    key.push_back(i);
  }
  const std::vector<Scene*> scenes = Runtime::Current().LoadedScenes();
  std::size_t scene = 0;
  while (scene < scenes.size() && scenes[scene] != o->scene()) ++scene;
  key.push_back(scene < scenes.size() ? IndexIn(scenes[scene]->GetRootGameObjects(), o) : 0);
  key.push_back(scene);
  return {key.rbegin(), key.rend()};
}

}  // namespace

void UISystem::Register(Canvas& canvas) {
  gRoutingGeneration = Runtime::Current().generation();
  Unregister(canvas);
  Registered().push_back(&canvas);
  Sorted().valid = false;
  LayoutRebuilder::MarkDirty();
}

void UISystem::Unregister(const Canvas& canvas) {
  std::erase(Registered(), &canvas);
  Sorted().valid = false;
  LayoutRebuilder::MarkDirty();
}

void UISystem::Refresh() {
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const std::vector<Canvas*> canvases = RootCanvases();
  for (Canvas* canvas : canvases) canvas->ApplyScreenSize(screen);
  // A pass that moves or sizes something a fitter or an outer group reads marks the
  // layout again; a few passes settle any layout the screens build.
  for (int pass = 0; pass < kLayoutPasses && LayoutRebuilder::IsDirty(); ++pass) {
    LayoutRebuilder::ClearDirty();
    for (Canvas* canvas : canvases) LayoutRebuilder::ForceRebuild(canvas->rectTransform());
  }
}

std::vector<Canvas*> UISystem::RootCanvases() {
  // Every raycast asks; the order changes only with the tree, the list or a sort order.
  SortedCanvases& sorted = Sorted();
  if (StillSorted(sorted)) {
    std::vector<Canvas*> canvases;
    canvases.reserve(sorted.canvases.size());
    for (const auto& entry : sorted.canvases) canvases.push_back(entry.first);
    return canvases;
  }
  std::vector<std::pair<Canvas*, std::vector<std::size_t>>> found;
  for (Canvas* canvas : Registered()) {
    const GameObject& object = canvas->gameObject();
    if (canvas->IsAlive() && canvas->enabled() && object.IsAlive() && object.activeInHierarchy() &&
        !HasCanvasAbove(object))
      found.emplace_back(canvas, std::vector<std::size_t>{});
  }
  if (found.size() > 1)
    for (auto& [canvas, key] : found) key = HierarchyKey(canvas->gameObject());
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first->sortOrder != b.first->sortOrder) return a.first->sortOrder < b.first->sortOrder;
    return a.second < b.second;
  });
  std::vector<Canvas*> canvases;
  canvases.reserve(found.size());
  sorted.canvases.clear();
  for (const auto& entry : found) {
    canvases.push_back(entry.first);
    sorted.canvases.emplace_back(entry.first, entry.first->sortOrder);
  }
  sorted.tree = HierarchyVersion::Current();
  sorted.valid = true;
  return canvases;
}

}  // namespace engine
