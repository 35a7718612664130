#include "scenes/DiveHarpoon.h"

#include "dive/DiveLayers.h"
#include "dive/Rope.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {

constexpr int kSpearOrder = 16;

}  // namespace

DiveHarpoon BuildDiveHarpoon(const DivePlayer& player) {
  DiveHarpoon harpoon;
  engine::GameObject& root = *player.root;
  root.layer = DiveLayers::kDiver;
  engine::Physics2D::IgnoreLayerCollision(DiveLayers::kDiver, DiveLayers::kSpear);

  // The pivot sits at the diver's shoulder; the muzzle lies along its up axis.
  engine::GameObject& pivot = engine::CreateGameObject("HarpoonPivot", &root.transform());
  pivot.transform().SetLocalPosition({0.0f, 0.2f, -0.05f});
  harpoon.rotator = &pivot.AddComponent<HarpoonRotator>();
  engine::GameObject& muzzle = engine::CreateGameObject("FiringPoint", &pivot.transform());
  muzzle.transform().SetLocalPosition({0.0f, 0.9f, 0.0f});

  engine::GameObject& spearObject = engine::CreateGameObject("Spear");
  spearObject.layer = DiveLayers::kSpear;
  auto& body = spearObject.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0.0f);
  body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
  spearObject.AddComponent<engine::CircleCollider2D>().SetRadius(0.15f);
  auto& shaft = spearObject.AddComponent<engine::SpriteRenderer>();
  shaft.sprite = "dive_rounded";
  shaft.size = {0.08f, 0.9f};
  shaft.color = {0.75f, 0.78f, 0.82f, 1.0f};
  shaft.sortingOrder = kSpearOrder;
  harpoon.spear = &spearObject.AddComponent<HarpoonSpear>();
  harpoon.rotator->_harpoonSpear = harpoon.spear;

  harpoon.gun = &pivot.AddComponent<PlayerHarpoon>();
  harpoon.gun->_spear = harpoon.spear;
  harpoon.gun->_firingPoint = &muzzle.transform();
  harpoon.gun->_rotator = harpoon.rotator;

  // The line from the gun to the spear while it is out.
  engine::GameObject& ropeObject = engine::CreateGameObject("Rope");
  auto& line = ropeObject.AddComponent<engine::LineRenderer>();
  line.startWidth = 0.03f;
  line.endWidth = 0.03f;
  line.startColor = line.endColor = {0.92f, 0.92f, 0.86f, 0.9f};
  line.sortingOrder = kSpearOrder - 1;
  auto& rope = ropeObject.AddComponent<Rope>();
  rope._start = &muzzle.transform();
  rope._end = &spearObject.transform();
  ropeObject.SetActive(false);

  player.presenter->_playerHarpoon = harpoon.gun;
  player.presenter->_harpoonSpear = harpoon.spear;

  engine::Ref<PlayerHarpoon> gun = harpoon.gun;
  engine::Ref<PlayerMovement> movement = player.movement;
  engine::Ref<PlayerViewer> viewer = player.viewer;
  movement->_movementEvents._onStateChange.Bind(gun, &PlayerHarpoon::OnStateChange).Release();
  gun->_harpoonEvents._onStateChange.Bind(movement, [movement](SpearState state) { movement->OnStateChange(state); })
      .Release();
  gun->_harpoonEvents._onStateChange.Bind(viewer, [viewer](SpearState state) { viewer->OnStateChange(state); })
      .Release();
  engine::Ref<Rope> ropeRef = &rope;
  gun->_harpoonEvents._onStateChange.Bind(ropeRef, &Rope::OnStateChange).Release();
  engine::Ref<HarpoonRotator> rotator = harpoon.rotator;
  player.interactions->_rotator.Bind(rotator, &HarpoonRotator::OnJoystickMove).Release();

  return harpoon;
}

}  // namespace game
