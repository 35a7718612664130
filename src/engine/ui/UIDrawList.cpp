/*
 * Walks the object trees of the root canvases to build the draw list or to find the graphic under
 * a point. Group and mask state is passed down by value, so a branch never affects its siblings.
 * CollectUIDrawList visits parents before children; RaycastUI takes the same order backwards,
 * stops at the first hit and remembers its answer for the next call. Both refresh the layout
 * first, since they read the rectangles it sets. TopmostUnder and HitTest must keep applying the
 * same tests, or the two ways of finding a hit would disagree.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastVersion.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// Raising the far edges to at least the near ones gives rectangles that do not overlap an empty
// result instead of a negative size: 0..10 against 20..30 becomes 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.xMin(), b.xMin());
  const float yMin = std::max(a.yMin(), b.yMin());
  const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
  const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// What an object receives from its ancestors; `clip` has a meaning only while `clipped` is true.
struct Inherited {
  GroupState group;
  bool clipped = false;
  Rect clip;
};

void FoldGroups(const GameObject& object, GroupState& state) {
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    // The reset comes before this group's own values are applied, so it drops only what was
    // gathered so far. Without it, 0.5 arriving from above and an alpha of 0.8 here give 0.4.
    if (group->ignoreParentGroups) state = GroupState{};
    state.alpha *= group->alpha();
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
}

void FoldMasks(const GameObject& object, const RectTransform& rect, Inherited& inherited) {
  for (const RectMask2D* mask : object.GetComponents<RectMask2D>()) {
    if (!mask->enabled()) continue;
    // The first mask sets the clip and later ones narrow it. A group that ignores its parents does
    // not lift it, as clipping is kept apart from the group state.
    inherited.clip = inherited.clipped ? Intersect(inherited.clip, rect.screenRect()) : rect.screenRect();
    inherited.clipped = true;
  }
}

// Walks the draw order backwards (last child first, an object's own graphics after its
// children) and stops at the first graphic that takes the point, as HitTest would.
Graphic* TopmostUnder(const GameObject& object, Inherited inherited, Vector2 point) {
  if (!object.IsAlive() || !object.activeInHierarchy()) return nullptr;
  FoldGroups(object, inherited.group);
  const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
  if (rect) FoldMasks(object, *rect, inherited);
  // Masks only narrow further down, so nothing below takes a point clipped away here.
  if (inherited.clipped && !inherited.clip.Contains(point)) return nullptr;
  const auto& children = object.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (Graphic* hit = TopmostUnder(**child, inherited, point)) return hit;
  // Tested only after the children, because a child's group may ignore its parents and take the
  // point even where this object's groups let it through. An object without a RectTransform has no
  // hit area of its own, but its children are still searched.
  if (!rect || !inherited.group.blocksRaycasts) return nullptr;
  const std::vector<Graphic*> graphics = object.GetComponents<Graphic>();
  for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
    if ((*graphic)->enabled() && (*graphic)->raycastTarget && rect->screenRect().Contains(point)) return *graphic;
  return nullptr;
}

// The last raycast's question and answer. A pointer resting on the screen asks the same
// every frame; the walk is repeated only when the point, the tree, the canvases or
// anything else the walk reads (RaycastVersion) changed.
struct LastRaycast {
  bool valid = false;
  Vector2 point;
  std::uint64_t tree = 0;
  std::uint64_t ui = 0;
  std::vector<Canvas*> canvases;
  // Tells a remembered miss from a hit whose graphic is gone; `hit` is empty in both cases.
  bool hitSomething = false;
  Ref<Graphic> hit;
};

LastRaycast& Last() {
  static LastRaycast last;
  return last;
}

const ProcessWideReset kReset{[] { Last() = {}; }};

bool StillAnswers(const LastRaycast& last, Vector2 point, const std::vector<Canvas*>& canvases) {
  // The point is compared exactly, so any movement, however small, repeats the walk.
  if (!last.valid || last.point.x != point.x || last.point.y != point.y) return false;
  if (last.tree != HierarchyVersion::Current() || last.ui != RaycastVersion::Current()) return false;
  // A hit destroyed since (its object already gone) is asked again.
  return last.canvases == canvases && (!last.hitSomething || last.hit);
}

// Appends one canvas's graphics to the shared list. A tint must be recorded before its target is
// added, which holds for targets on the control's own object or below it, since Walk handles
// controls first, then own graphics, then children.
class Collector {
 public:
  Collector(const Canvas& canvas, std::vector<UIDrawItem>& items) : _canvas(canvas), _items(items) {}

  void Walk(const GameObject& object, Inherited inherited) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    FoldGroups(object, inherited.group);
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (rect) {
      FoldMasks(object, *rect, inherited);
      // A control added before its graphic has no target yet: it tints its own object's.
      for (const Selectable* selectable : object.GetComponents<Selectable>()) {
        if (!selectable->enabled()) continue;
        const Graphic* target = selectable->targetGraphic ? selectable->targetGraphic.Get() : object.GetComponent<Graphic>();
        if (target) _tints[target] = selectable->TintColor();
      }
      for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->enabled()) Add(*graphic, *rect, inherited);
    }
    for (const auto& child : object.children()) Walk(*child, inherited);
  }

 private:
  void Add(Graphic& graphic, const RectTransform& rect, const Inherited& inherited) {
    UIDrawItem item;
    item.graphic = &graphic;
    item.canvas = &_canvas;
    item.rect = rect.worldRect();
    item.screenRect = rect.screenRect();
    item.clipped = inherited.clipped;
    item.clipRect = inherited.clip;
    const auto tint = _tints.find(&graphic);
    Color color = graphic.color();
    if (tint != _tints.end()) color = color * tint->second;
    // Group alpha is applied last, on top of the tint: a tinted alpha of 0.8 under groups worth
    // 0.5 is drawn at 0.4.
    color.a *= inherited.group.alpha;
    item.color = color;
    item.groupAlpha = inherited.group.alpha;
    item.blocksRaycasts = inherited.group.blocksRaycasts;
    _items.push_back(item);
  }

  const Canvas& _canvas;
  std::vector<UIDrawItem>& _items;
  std::unordered_map<const Graphic*, Color> _tints;
};

}  // namespace

std::vector<UIDrawItem> CollectUIDrawList() {
  UISystem::Refresh();
  std::vector<UIDrawItem> items;
  // Each canvas gets a new Collector and empty inherited state, so tints, groups and masks do not
  // carry over to the next.
  for (Canvas* canvas : UISystem::RootCanvases()) Collector(*canvas, items).Walk(canvas->gameObject(), {});
  return items;
}

Graphic* RaycastUI(Vector2 screenPoint) {
  UISystem::Refresh();
  std::vector<Canvas*> canvases = UISystem::RootCanvases();
  LastRaycast& last = Last();
  if (StillAnswers(last, screenPoint, canvases)) return last.hit.Get();
  Graphic* found = nullptr;
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !found; ++canvas)
    found = TopmostUnder((*canvas)->gameObject(), {}, screenPoint);
  // The versions are read after Refresh and the walk, so changes made by the layout pass are
  // already counted. The canvas list is moved away here, so it cannot be used below.
  last = {true, screenPoint, HierarchyVersion::Current(), RaycastVersion::Current(), std::move(canvases), found != nullptr,
          found};
  return found;
}

int HitTest(const std::vector<UIDrawItem>& items, Vector2 screenPoint) {
  // Testing before the decrement lets the unsigned index reach 0 without wrapping; an empty list
  // falls through to -1.
  for (std::size_t i = items.size(); i-- > 0;) {
    const UIDrawItem& item = items[i];
    // raycastTarget is read from the live graphic, while the other tests use values copied when
    // the list was built.
    if (!item.graphic->raycastTarget || !item.blocksRaycasts) continue;
    if (!item.screenRect.Contains(screenPoint)) continue;
    if (item.clipped && !item.clipRect.Contains(screenPoint)) continue;
    return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
