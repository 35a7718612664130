/*
 * Spawns number pop-ups from two templates, scatters them around a point and starts their
 * animation with the amount. Callers reach the factory through a process-wide reference that Awake
 * sets and OnDestroy clears.
 */
#include "ui/PopUpFactory.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Random.h"
#include "engine/media/Camera.h"

namespace game {
namespace {

engine::Ref<PopUpFactory>& Live() {
  static engine::Ref<PopUpFactory> live;
  static engine::ProcessWideReset reset{[] { live.Reset(); }};
  return live;
}

}  // namespace

PopUpFactory* PopUpFactory::Instance() { return Live().Get(); }

void PopUpFactory::CreateDamagePopUp(engine::Vector3 worldPosition, int amount) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || !_damagePopUp) return;
  // The canvas places its elements at screen pixels, so the projected point is where the pop-up goes.
  engine::Vector3 screenPoint = camera->WorldToScreenPoint(worldPosition + engine::Random::insideUnitSphere() * _randomOffset);
  // The projection also yields a depth, which must not become the pop-up's z on the canvas.
  screenPoint.z = 0.0f;
  NumberPopUp& popUp = engine::Instantiate(_damagePopUp, screenPoint, engine::Quaternion::identity, _safeArea.Get());
  popUp.transform().SetAsFirstSibling();
  popUp.StartAnimation(amount);
}

void PopUpFactory::CreateWorldSpaceDamagePopUp(engine::Vector3 offset, int amount, engine::Transform* parent) {
  if (!_worldSpaceDamagePopUp) return;
  NumberPopUp& popUp = engine::Instantiate(_worldSpaceDamagePopUp, parent);
  // A local position, so both the offset and the scatter turn and scale with the parent.
  popUp.transform().SetLocalPosition(offset + engine::Random::insideUnitSphere() * _randomOffset);
  popUp.transform().SetAsFirstSibling();
  popUp.StartAnimation(amount);
}

void PopUpFactory::Awake() { Live() = engine::Ref<PopUpFactory>(this); }

void PopUpFactory::OnDestroy() {
  // Another factory may have taken over in its own Awake; destroying the older one must not clear
  // that newer reference.
  if (Live().Get() == this) Live().Reset();
}

}  // namespace game
