/*
 * Moves a content rectangle within a view by dragging, by inertia and by direct positioning. Each
 * way works out an anchored position and passes it to MoveContent, which applies the axis locks
 * and the clamp and raises the event. During a drag LateUpdate measures the velocity from the
 * content's movement, and after release it spends that velocity. Shifts measured in the view's
 * space are added straight to the anchored position, which presumes that both spaces have the same
 * scale and orientation.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kStopSpeed = 1.0f;
// How quickly the measured drag velocity follows the pointer, per second.
constexpr float kVelocityFollow = 10.0f;

float AxisOffset(float viewMin, float viewSize, float contentMin, float contentSize, float pivot) {
  // Short content is padded to the view's size, with the slack shared out by the pivot, so the
  // edge tests below hold it in place. For a view from 0 to 100, content from 20 to 60 and pivot
  // 1, the padded start is -40 and the offset 40, which puts the content at 60 to 100.
  if (contentSize < viewSize) {
    contentMin -= (viewSize - contentSize) * pivot;
    contentSize = viewSize;
  }
  if (contentMin > viewMin) return viewMin - contentMin;
  if (contentMin + contentSize < viewMin + viewSize) return viewMin + viewSize - (contentMin + contentSize);
  return 0.0f;
}

float AxisNormalized(float viewMin, float viewSize, float contentMin, float contentSize) {
  // Returning here also keeps the divisor below above zero. Otherwise the result is the share of
  // the hidden length already passed: content of 300 starting at -50 behind a view from 0 to 100
  // gives 50 / 200 = 0.25.
  if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / (contentSize - viewSize);
}

}  // namespace

Vector2 ScrollClampOffset(Rect view, Rect content, Vector2 contentPivot) {
  return {AxisOffset(view.x, view.width, content.x, content.width, contentPivot.x),
          AxisOffset(view.y, view.height, content.y, content.height, contentPivot.y)};
}

RectTransform* ScrollRect::ViewRect() const {
  if (viewport) return viewport.Get();
  return dynamic_cast<RectTransform*>(&transform());
}

// Callers must have made sure that the content and the view exist.
Rect ScrollRect::ContentBounds() const {
  const RectTransform* view = ViewRect();
  const Rect local = content->rect();
  const std::array<Vector3, 4> corners{Vector3(local.xMin(), local.yMin(), 0), Vector3(local.xMax(), local.yMin(), 0),
                                       Vector3(local.xMin(), local.yMax(), 0), Vector3(local.xMax(), local.yMax(), 0)};
  Vector2 lo(Mathf::Infinity, Mathf::Infinity);
  Vector2 hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  for (const Vector3& corner : corners) {
    const Vector3 p = view->InverseTransformPoint(content->TransformPoint(corner));
    lo = Vector2::Min(lo, Vector2(p.x, p.y));
    hi = Vector2::Max(hi, Vector2(p.x, p.y));
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Vector2 ScrollRect::normalizedPosition() const {
  const RectTransform* view = ViewRect();
  if (!content || !view) return Vector2::zero;
  const Rect viewBounds = view->rect();
  const Rect bounds = ContentBounds();
  return {AxisNormalized(viewBounds.x, viewBounds.width, bounds.x, bounds.width),
          AxisNormalized(viewBounds.y, viewBounds.height, bounds.y, bounds.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  const RectTransform* view = ViewRect();
  if (!content || !view) return;
  const Rect viewBounds = view->rect();
  const Rect bounds = ContentBounds();
  // Inverts AxisNormalized: with a view from 0 to 100, content of 300 and a value of 0.25, the
  // content must start at -50. An axis whose content fits keeps a shift of 0.
  Vector2 shift;
  if (bounds.width > viewBounds.width) shift.x = (viewBounds.x - value.x * (bounds.width - viewBounds.width)) - bounds.x;
  if (bounds.height > viewBounds.height)
    shift.y = (viewBounds.y - value.y * (bounds.height - viewBounds.height)) - bounds.y;
  MoveContent(content->anchoredPosition() + shift);
}

void ScrollRect::MoveContent(Vector2 anchored) {
  const Vector2 before = content->anchoredPosition();
  if (!horizontal) anchored.x = before.x;
  if (!vertical) anchored.y = before.y;
  content->SetAnchoredPosition(anchored);
  // The clamp measures where the content landed, so it has to follow the move. The axis locks
  // filter only the requested position, not this correction.
  if (movementType == ScrollMovement::Clamped) {
    const Vector2 offset = ScrollClampOffset(ViewRect()->rect(), ContentBounds(), content->pivot());
    if (offset.x != 0 || offset.y != 0) {
      content->SetAnchoredPosition(content->anchoredPosition() + offset);
      // Meeting an edge ends the glide along that axis only.
      if (offset.x != 0) _velocity.x = 0;
      if (offset.y != 0) _velocity.y = 0;
    }
  }
  // Compared after clamping, so pushing against an edge without moving raises no event.
  if (!(content->anchoredPosition() == before)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::LateUpdate() {
  if (!content || !ViewRect()) return;
  const float dt = Time::unscaledDeltaTime();
  // The velocity below is a distance divided by dt.
  if (dt <= 0) return;
  const Vector2 position = content->anchoredPosition();
  if (_dragging) {
    const Vector2 measured = (position - _previousPosition) / dt;
    // Blending keeps a single uneven frame from setting the release speed: at dt 0.02 the weight
    // is 0.2, so a velocity of 0 and a measured 500 give 100.
    _velocity = Vector2::Lerp(_velocity, measured, dt * kVelocityFollow);
  } else if (inertia && _velocity.sqrMagnitude() > 0) {
    // The power makes the decay independent of the frame rate: two steps of dt / 2 slow it as much
    // as one of dt.
    _velocity *= std::pow(decelerationRate, dt);
    if (Mathf::Abs(_velocity.x) < kStopSpeed) _velocity.x = 0;
    if (Mathf::Abs(_velocity.y) < kStopSpeed) _velocity.y = 0;
    MoveContent(position + _velocity * dt);
  } else {
    _velocity = Vector2::zero;
  }
  // Read back because MoveContent may have locked or clamped the position.
  _previousPosition = content->anchoredPosition();
}

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = Vector2::zero;
}

// A press halts a glide even when no drag follows.
void ScrollRect::OnPointerDown(const PointerEventData&) { _velocity = Vector2::zero; }

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
  const RectTransform* view = ViewRect();
  if (!content || !view) return;
  _dragging = true;
  _velocity = Vector2::zero;
  // The pointer is tracked in the view's space because content space moves with the drag.
  _pointerStart = view->ScreenToLocalPoint(eventData.position);
  _contentStart = content->anchoredPosition();
  _previousPosition = _contentStart;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
  if (!_dragging || !content) return;
  const Vector2 pointer = ViewRect()->ScreenToLocalPoint(eventData.position);
  // Counting from the start of the drag keeps errors from adding up. A pointer dragged past a
  // clamped edge must come back by the same distance before the content follows again.
  MoveContent(_contentStart + (pointer - _pointerStart));
}

// The velocity is left in place for LateUpdate to glide on.
void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

}  // namespace engine
