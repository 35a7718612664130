/*
 * Sets up the dive's view from the level's settings: a rig with the follow and tint components,
 * the camera on a child lens, a stack of water bands and a slow particle drift. The water and the
 * motes are objects outside the rig; the tint gets the band sprites and the motes follow the diver
 * by themselves. Nothing is returned, so the scene's components carry on alone.
 */
#include "scenes/DiveCamera.h"

#include "dive/CameraMovement.h"
#include "dive/DepthTint.h"
#include "dive/PositionSnaper.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"

#include <cmath>

namespace game {

namespace {

// Water bands draw behind everything else in the world.
constexpr int kWaterOrder = -100;
// In world units: sixteen bands cover 24, which is 12 on either side of the centre.
constexpr float kBandHeight = 1.5f;
// Bands above and below the view's centre, enough for the widest field of view.
constexpr int kBands = 16;

}  // namespace

// `player.root` must already exist and stand at its starting place, as its position is read here.
void BuildDiveCamera(const DiveLevel& level, const DivePlayer& player) {
  engine::GameObject& rig = engine::CreateGameObject("CameraRig");
  engine::GameObject& lens = engine::CreateGameObject("MainCamera", &rig.transform());
  lens.tag = engine::Camera::kMainCameraTag;
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.SetFieldOfView(level._camera._fieldOfView);
  camera.farClipPlane = 200.0f;
  auto& follow = rig.AddComponent<CameraMovement>();
  follow._camera = &lens.transform();
  follow._target = &player.root->transform();
  follow._offset = level._camera._offset;
  follow._smoothTime = level._camera._smoothTime;
  follow._takeTargetX = level._camera._takeTargetX;
  follow._takeTargetY = level._camera._takeTargetY;
  follow._takeTargetZ = level._camera._takeTargetZ;
  // Starts at the follow position; otherwise the smoothing would begin with a glide from the world
  // origin.
  rig.transform().SetPosition(player.root->transform().position() + level._camera._offset);

  auto& tint = rig.AddComponent<DepthTint>();
  tint._surfaceLevel = level._surfaceLevel;
  tint._colors = level._look._waterColors;
  tint._bandHeight = kBandHeight;
  // Wide enough for the view at the play plane; the tint places them in front of it.
  const float width = 3.0f * std::abs(level._camera._offset.z);
  engine::GameObject& water = engine::CreateGameObject("Water");
  for (int i = 0; i < kBands; ++i) {
    engine::GameObject& band = engine::CreateGameObject("WaterBand", &water.transform());
    band.transform().SetPosition({0.0f, 0.0f, 0.5f});
    auto& sprite = band.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "dive_rect";
    // The extra 0.05 makes neighbouring bands overlap, so no gap shows between them. With a camera
    // offset of -10 in z the width is 30.
    sprite.size = {width, kBandHeight + 0.05f};
    sprite.sortingOrder = kWaterOrder;
    tint._bands.emplace_back(&sprite);
  }

  engine::GameObject& motes = engine::CreateGameObject("Motes");
  auto& snap = motes.AddComponent<PositionSnaper>();
  snap._target = &player.root->transform();
  snap._default = &player.root->transform();
  snap._offset = {0.0f, 0.0f, 0.3f};
  auto& drift = motes.AddComponent<engine::ParticleSystem>();
  drift.startSize = 0.07f;
  drift.startSpeed = 0.45f;
  drift.startLifetime = 9.0f;
  drift.rateOverTime = 5.0f;
  drift.coneAngle = 180.0f;
  drift.startColor = {0.85f, 0.95f, 1.0f, 0.35f};
  // Five a second, each living nine seconds, settle at about 45, which stays under this cap.
  drift.maxParticles = 60;
}

}  // namespace game
