/*
 * Turns pointer samples into enter, exit, down, up, click and drag calls on UI components.
 * ProcessInput feeds ProcessPointer, which raycasts, updates hover and then picks Press, Move or
 * Release by comparing the new held flag with the one stored for that pointer. That state sits in
 * one process-wide map keyed by pointer id, so samples of an id must arrive in order: deltas, drag
 * distance and click matching all build on earlier ones.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessWide.h"
#include "engine/input/Input.h"
#include "engine/media/Screen.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct PointerState {
  PointerEventData data;
  // False until the first sample, which therefore gets a zero delta instead of a jump from the
  // default position.
  bool seen = false;
  bool pressed = false;
  // Set at press and dropped when a different object takes over the drag; Release needs it to send
  // a click.
  bool eligibleForClick = false;
  // The raycast target and its ancestors, target first.
  std::vector<Ref<GameObject>> hoverChain;
  // Gets the matching up event: the object that took the down, or the click handler when nothing
  // handles down.
  Ref<GameObject> press;
  // The click handler found at press time, compared on release with the one then under the
  // pointer.
  Ref<GameObject> click;
  Ref<GameObject> drag;
};

// A std::map keeps references to an entry valid while other ids come and go, so a handler may feed
// another pointer while this one is being routed.
std::map<int, PointerState>& Pointers() {
  static std::map<int, PointerState> pointers;
  return pointers;
}

const ProcessWideReset kReset{[] { Pointers().clear(); }};

bool IsLive(Component& component) {
  if (!component.IsAlive()) return false;
  // Only a Behaviour has an enabled flag and needs an active object; for other components being
  // alive is enough.
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component))
    return behaviour->enabled() && behaviour->gameObject().activeInHierarchy();
  return true;
}

template <class Handler>
bool Handles(const GameObject& object) {
  for (Component* component : object.Components())
    if (dynamic_cast<Handler*>(component) && IsLive(*component)) return true;
  return false;
}

template <class Handler>
GameObject* FindHandler(GameObject* from) {
  // An object whose matching handlers are all disabled is passed over, so the event climbs to the
  // next ancestor.
  for (GameObject* o = from; o; o = o->parent())
    if (o->IsAlive() && Handles<Handler>(*o)) return o;
  return nullptr;
}

// Calls every live handler on `target`; a handler may destroy or disable the others.
// A throwing handler is logged and the routing goes on.
template <class Handler, class Call>
void Send(GameObject* target, Call call) {
  if (!target || !target->IsAlive()) return;
  std::vector<Ref<Component>> handlers;
  // The handlers are gathered first because a call may change the object's component list during
  // the walk; each one is checked again just before its turn.
  for (Component* component : target->Components())
    if (dynamic_cast<Handler*>(component)) handlers.emplace_back(component);
  for (const Ref<Component>& handler : handlers)
    if (handler && IsLive(*handler))
      CallbackGuard::Run(handler.Get(), "Pointer handler", [&] { call(*dynamic_cast<Handler*>(handler.Get())); });
}

// At 160 dpi the 0.1 inch threshold comes to 16 pixels.
float DragThresholdPixels() { return EventSystem::kDragThresholdInches * Screen::dpi(); }

// Compares the old and new ancestor chains so that shared ancestors hear nothing. Moving from
// button A to its sibling B in panel P turns [A, P] into [B, P]: A exits, B enters and P stays
// entered.
void UpdateHover(PointerState& pointer, GameObject* hit) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
  auto contains = [](const std::vector<Ref<GameObject>>& refs, const GameObject* object) {
    return std::any_of(refs.begin(), refs.end(), [&](const Ref<GameObject>& r) { return r.Get() == object; });
  };
  // The new chain is stored before any handler runs, so a handler that asks IsPointerOverUI
  // already gets the new answer, while the loops work on their own local copies.
  const std::vector<Ref<GameObject>> previous = std::exchange(pointer.hoverChain, chain);
  for (const Ref<GameObject>& old : previous)
    if (old && !contains(chain, old.Get()))
      Send<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
  for (const Ref<GameObject>& entered : chain)
    if (entered && !contains(previous, entered.Get()))
      Send<IPointerEnterHandler>(entered.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
}

void Press(PointerState& pointer, GameObject* hit) {
  pointer.pressed = true;
  pointer.eligibleForClick = true;
  pointer.data.pressPosition = pointer.data.position;
  pointer.data.dragging = false;
  // All three targets are resolved before the down event goes out, since its handler may change
  // the hierarchy.
  GameObject* down = FindHandler<IPointerDownHandler>(hit);
  GameObject* click = FindHandler<IPointerClickHandler>(hit);
  pointer.click = click;
  pointer.drag = FindHandler<IDragHandler>(hit);
  pointer.press = down ? down : click;
  pointer.data.pointerPress = pointer.press;
  pointer.data.pointerDrag = pointer.drag;
  // Goes to the real down handler only; a click handler standing in as the press target gets no
  // down event.
  Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer.data); });
}

void Move(PointerState& pointer) {
  // Distance counts from the press position, not the last sample, so a slow drag still reaches the
  // threshold.
  const Vector2 travelled = pointer.data.position - pointer.data.pressPosition;
  if (pointer.drag && !pointer.data.dragging && travelled.magnitude() >= DragThresholdPixels()) {
    pointer.data.dragging = true;
    // When one object owns both press and drag, it stays pressed and can still be clicked at the
    // end of the drag. Otherwise the press ends here with an up event and no click.
    if (!(pointer.press == pointer.drag)) {
      Send<IPointerUpHandler>(pointer.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(pointer.data); });
      pointer.eligibleForClick = false;
      pointer.press.Reset();
      pointer.data.pointerPress.Reset();
    }
    Send<IBeginDragHandler>(pointer.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer.data); });
  }
  // A pointer held still sends no drag events. The sample that begins a drag also sends the first
  // drag if it moved.
  const bool moved = pointer.data.delta.x != 0 || pointer.data.delta.y != 0;
  if (pointer.data.dragging && moved)
    Send<IDragHandler>(pointer.drag.Get(), [&](IDragHandler& h) { h.OnDrag(pointer.data); });
}

// Sends up, then click, then end-drag, and clears the press and drag references last so that
// handlers can still read them from the event data.
void Release(PointerState& pointer, GameObject* hit, bool allowClick) {
  pointer.pressed = false;
  Send<IPointerUpHandler>(pointer.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(pointer.data); });
  // Resolving to the handler lets a press on a button's label and a release on its edge count as
  // one click, because both lead to the button.
  GameObject* clickUnder = FindHandler<IPointerClickHandler>(hit);
  if (allowClick && pointer.eligibleForClick && clickUnder && pointer.click.Get() == clickUnder)
    Send<IPointerClickHandler>(clickUnder, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer.data); });
  if (pointer.data.dragging)
    Send<IEndDragHandler>(pointer.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(pointer.data); });
  pointer.data.dragging = false;
  pointer.eligibleForClick = false;
  pointer.press.Reset();
  pointer.click.Reset();
  pointer.drag.Reset();
  pointer.data.pointerPress.Reset();
  pointer.data.pointerDrag.Reset();
}

}  // namespace

GameObject* EventSystem::RaycastTarget(Vector2 screenPosition) {
  const std::vector<UIDrawItem> items = CollectUIDrawList();
  const int hit = HitTest(items, screenPosition);
  // A negative index means nothing was hit. The object belongs to the scene, not to the local draw
  // list, so the pointer outlives this call.
  return hit < 0 ? nullptr : &items[static_cast<std::size_t>(hit)].graphic->gameObject();
}

void EventSystem::ProcessPointer(int pointerId, Vector2 screenPosition, bool pressed) {
  PointerState& pointer = Pointers()[pointerId];
  pointer.data.pointerId = pointerId;
  // Must come before the position is overwritten: going from (10, 20) to (13, 20) gives (3, 0).
  pointer.data.delta = pointer.seen ? screenPosition - pointer.data.position : Vector2::zero;
  pointer.data.position = screenPosition;
  pointer.seen = true;
  GameObject* hit = RaycastTarget(screenPosition);
  pointer.data.pointerCurrentRaycast = hit;
  // Hover is updated before the press, so an element gets its enter event before its down event.
  UpdateHover(pointer, hit);
  if (pressed && !pointer.pressed)
    Press(pointer, hit);
  else if (pressed)
    Move(pointer);
  else if (pointer.pressed)
    Release(pointer, hit, true);
}

void EventSystem::RemovePointer(int pointerId) {
  auto it = Pointers().find(pointerId);
  if (it == Pointers().end()) return;
  PointerState& pointer = it->second;
  // A null hit and allowClick false give the pressed object its up event, and end-drag if
  // dragging, but no click.
  if (pointer.pressed) Release(pointer, nullptr, false);
  pointer.data.pointerCurrentRaycast.Reset();
  UpdateHover(pointer, nullptr);
  Pointers().erase(pointerId);
}

void EventSystem::ProcessInput() {
  const int touches = Input::touchCount();
  // In a frame with touches the mouse is not read at all.
  if (touches > 0) {
    for (int i = 0; i < touches; ++i) {
      const Touch touch = Input::GetTouch(i);
      switch (touch.phase) {
        case TouchPhase::Began:
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
          ProcessPointer(touch.fingerId, touch.position, true);
          break;
        case TouchPhase::Ended: {
          // A tap that began and ended between two frames arrives as Ended alone.
          const auto it = Pointers().find(touch.fingerId);
          // Feeding a press first gives the release below something to end, so such a quick tap
          // still clicks.
          if (it == Pointers().end() || !it->second.pressed) ProcessPointer(touch.fingerId, touch.position, true);
          ProcessPointer(touch.fingerId, touch.position, false);
          // The pointer is already released here, so this only sends the exits and drops the
          // state.
          RemovePointer(touch.fingerId);
          break;
        }
        case TouchPhase::Canceled:
          RemovePointer(touch.fingerId);
          break;
      }
    }
    return;
  }
  const Vector2 mouse = Input::mousePosition();
  const bool down = Input::GetMouseButtonDown(0);
  const bool up = Input::GetMouseButtonUp(0);
  // Down and up can both be set in one frame; routing them as two samples keeps a fast click.
  if (down) ProcessPointer(kMousePointerId, mouse, true);
  if (up) ProcessPointer(kMousePointerId, mouse, false);
  if (!down && !up) ProcessPointer(kMousePointerId, mouse, Input::GetMouseButton(0));
}

bool EventSystem::IsPointerOverUI(Vector2 screenPosition) { return RaycastTarget(screenPosition) != nullptr; }

bool EventSystem::IsPointerOverUI(int pointerId) {
  const auto it = Pointers().find(pointerId);
  // Uses the stored hover chain without a new raycast. The front entry is tested too, because its
  // object may have been destroyed since.
  return it != Pointers().end() && !it->second.hoverChain.empty() && it->second.hoverChain.front();
}

}  // namespace engine
