/*
 * Derives a UI rectangle from its parent's rectangle, the anchors, the pivot and the size delta,
 * and keeps the inherited local position in step with the anchored position in both directions.
 * Setters that change the shape mark the layout dirty and call Refresh, which rewrites the local
 * position here and then in the RectTransform children below. Movement from outside arrives in
 * OnTransformChanged, which folds its distance from _syncedLocal into the anchored position. Sizes
 * are not cached: rect() works them out up the parent chain at each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RaycastVersion.h"

#include <algorithm>
#include <array>
#include <memory>

namespace engine {
namespace {

Vector2 Xy(Vector3 v) { return {v.x, v.y}; }

// All four corners are needed, because under a rotation any of them can be the outermost one.
Rect Bounds(const std::array<Vector2, 4>& points) {
  Vector2 lo = points[0];
  Vector2 hi = points[0];
  for (const Vector2& p : points) {
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// The setters leave unchanged values alone: the layout pass sets every placed child
// each frame, and a change walks the whole subtree below.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, _anchorMax); }
void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(_anchorMin, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (Same(min, _anchorMin) && Same(max, _anchorMax)) return;
  _anchorMin = min;
  _anchorMax = max;
  LayoutRebuilder::MarkDirty();
  Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
  if (Same(value, _pivot)) return;
  _pivot = value;
  LayoutRebuilder::MarkDirty();
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  if (Same(value, _anchoredPosition)) return;
  _anchoredPosition = value;
  // Moving changes neither the size nor the local rectangle that children anchor to, so they need
  // no Refresh, and the layout has to run again only if a group had placed this object.
  if (_placedByLayout) LayoutRebuilder::MarkDirty();
  ApplyLocalPosition();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  if (Same(value, _sizeDelta)) return;
  _sizeDelta = value;
  LayoutRebuilder::MarkDirty();
  Refresh();
}

Vector2 RectTransform::offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
Vector2 RectTransform::offsetMax() const { return _anchoredPosition + _sizeDelta * (Vector2::one - _pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 shift = value - offsetMin();
  if (Same(shift, Vector2::zero)) return;
  // The size shrinks by the shift and the pivot takes its share of it, which leaves the top-right
  // corner where it was. With size 100, pivot 0.5, position 0 and a shift of 10, the size becomes
  // 90 and the position 5, so offsetMax is still 50.
  _sizeDelta -= shift;
  _anchoredPosition += shift * (Vector2::one - _pivot);
  LayoutRebuilder::MarkDirty();
  Refresh();
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 shift = value - offsetMax();
  if (Same(shift, Vector2::zero)) return;
  // Here the bottom-left corner stays fixed: size 100, pivot 0.5, position 0 and a shift of 10
  // give size 110 and position 5, so offsetMin is still -50.
  _sizeDelta += shift;
  _anchoredPosition += shift * _pivot;
  LayoutRebuilder::MarkDirty();
  Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  // Solves the size formula of rect() for the size delta: a parent 400 wide, anchors at 0 and 1
  // and a wanted width of 300 give -100. With anchors apart, a later change of the parent's size
  // changes this size too.
  const Vector2 parentSize = parentRect().size();
  Vector2 sizeDelta = _sizeDelta;
  if (axis == RectAxis::Horizontal)
    sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
  else
    sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
  SetSizeDelta(sizeDelta);
}

Rect RectTransform::parentRect() const {
  const Transform* p = parent();
  const auto* rectParent = dynamic_cast<const RectTransform*>(p);
  return rectParent ? rectParent->rect() : Rect::zero;
}

Rect RectTransform::rect() const {
  const Vector2 size = parentRect().size() * (_anchorMax - _anchorMin) + _sizeDelta;
  // A size of 100 with pivot 0.25 spans -25 to 75.
  return Rect(-size * _pivot, size);
}

Rect RectTransform::screenRect() const {
  const Rect local = rect();
  return Bounds({Xy(TransformPoint(Vector3(local.xMin(), local.yMin(), 0))),
                 Xy(TransformPoint(Vector3(local.xMax(), local.yMin(), 0))),
                 Xy(TransformPoint(Vector3(local.xMin(), local.yMax(), 0))),
                 Xy(TransformPoint(Vector3(local.xMax(), local.yMax(), 0)))});
}

Rect RectTransform::worldRect() const {
  const Canvas* canvas = rootCanvas();
  if (!canvas) return screenRect();
  const RectTransform& canvasRect = canvas->rectTransform();
  // The canvas's local origin is its pivot; subtracting its minimum corner moves the origin to the
  // bottom-left.
  const Vector2 origin = canvasRect.rect().min();
  const Rect local = rect();
  auto toCanvas = [&](float x, float y) {
    return Xy(canvasRect.InverseTransformPoint(TransformPoint(Vector3(x, y, 0)))) - origin;
  };
  return Bounds({toCanvas(local.xMin(), local.yMin()), toCanvas(local.xMax(), local.yMin()),
                 toCanvas(local.xMin(), local.yMax()), toCanvas(local.xMax(), local.yMax())});
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
  return Xy(InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0)));
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  // The walk goes on past the first canvas found, so an outer canvas replaces a nested one.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* canvas = o->GetComponent<Canvas>()) found = canvas;
  return found;
}

void RectTransform::Refresh() {
  ApplyLocalPosition();
  RefreshChildren();
}

// Children anchor to this rectangle, so their positions must be derived again when it changes. The
// descent stops at a child without a RectTransform.
void RectTransform::RefreshChildren() {
  for (const auto& child : gameObject().children())
    if (auto* rectChild = dynamic_cast<RectTransform*>(&child->transform())) rectChild->Refresh();
}

void RectTransform::ApplyLocalPosition() {
  const Rect parent = parentRect();
  // For a parent spanning -200 to 200, anchors 0.5 and 1 and pivot 0.5, the blended fraction is
  // 0.75 and the reference point is -200 + 400 * 0.75 = 100.
  const Vector2 reference = parent.min() + parent.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
  const Vector2 target = reference + _anchoredPosition;
  const Vector3 local = localPosition();
  // Set before the early return, so that later outside movement is measured from the derived point
  // even when nothing had to be written.
  _syncedLocal = target;
  if (local.x == target.x && local.y == target.y) return;
  // Keeps OnTransformChanged from taking this write for a move from outside and adding it to the
  // anchored position.
  _writing = true;
  SetLocalPosition(Vector3(target.x, target.y, local.z));
  _writing = false;
}

void RectTransform::OnTransformChanged() {
  // Moved, turned or scaled, itself or through an ancestor: a raycast may now answer
  // otherwise, if a canvas holds it (a world text over a walking guest moves every frame).
  if (gameObject().GetComponentInParent<Canvas>()) RaycastVersion::Bump();
  if (_writing) return;
  const Vector3 local = localPosition();
  const Vector2 moved = Vector2(local.x, local.y) - _syncedLocal;
  // No difference means that only an ancestor, the rotation, the scale or z changed, and the
  // anchored position still holds. Otherwise it follows: anchored 10, synced 60 and a new local 75
  // give anchored 25.
  if (moved.x == 0.0f && moved.y == 0.0f) return;
  _anchoredPosition += moved;
  _syncedLocal = Xy(local);
  if (_placedByLayout) LayoutRebuilder::MarkDirty();
}

void RectTransform::OnHierarchyChanged() { LayoutRebuilder::MarkDirty(); }

GameObject& CreateUIObject(std::string name, Transform* parent) {
  GameObject& object = CreateGameObject(std::move(name), parent, std::make_unique<RectTransform>());
  // The cast holds because the object was created with a RectTransform, which has yet to derive
  // its position from the parent's rectangle.
  static_cast<RectTransform&>(object.transform()).Refresh();
  return object;
}

}  // namespace engine
