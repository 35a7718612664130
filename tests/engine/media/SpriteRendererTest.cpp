/*
 * Checks when a sprite counts as visible and how its bounds follow its transform. The fixture
 * makes one tagged main camera on a 1:2 screen, and tests place sprites around it or change either
 * side. Visibility is read straight after a change, with no frame stepped, so it has to reflect
 * the current state of sprite and camera.
 */
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/media/Camera.h"
#include "engine/media/Screen.h"
#include "engine/media/SpriteRenderer.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::SpriteRenderer;
using engine::Vector3;

class SpriteRendererTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1000, 2000);
    _camera = &engine::CreateGameObject("Camera").AddComponent<Camera>();
    _camera->gameObject().tag = Camera::kMainCameraTag;
  }

  // Gives the sprite a name because one with an empty name is never visible. At scale one it is
  // one unit wide and high, which the edge cases below rely on.
  SpriteRenderer& MakeSprite(Vector3 position, Vector3 scale = Vector3::one) {
    SpriteRenderer& sprite = engine::CreateGameObject("Sprite").AddComponent<SpriteRenderer>();
    sprite.sprite = "fish";
    sprite.transform().SetPosition(position);
    sprite.transform().SetLocalScale(scale);
    return sprite;
  }

  // Refers to a component that lives with its game object; the fixture does not own it.
  Camera* _camera = nullptr;
};

// Half the view's width at distance 10 (60 degrees vertical on a 1:2 screen).
const float kHalfWidthAt10 = 10.0f * engine::Mathf::Tan(30.0f * engine::Mathf::Deg2Rad) * 0.5f;

struct VisibilityCase {
  const char* what;
  Vector3 position;
  Vector3 scale;
  bool visible;
};

TEST_F(SpriteRendererTest, VisibleExactlyWhenItsBoundsMeetThePerspectiveView) {
  // The view's edge at distance 10 is about 2.887. A sprite centred 0.4 past it reaches 0.1
  // inside, and one 0.6 past it stays 0.1 outside. At scale 6 the half width is 3, enough to reach
  // in from 2.5 away.
  const VisibilityCase cases[] = {
      {"straight ahead", {0, 0, 10}, Vector3::one, true},
      {"behind the camera", {0, 0, -10}, Vector3::one, false},
      {"nearer than the near plane", {0, 0, 0.1f}, {0.1f, 0.1f, 1}, false},
      {"beyond the far plane", {0, 0, 1500}, Vector3::one, false},
      {"far to the side", {20, 0, 10}, Vector3::one, false},
      {"half a sprite past the edge, still overlapping", {kHalfWidthAt10 + 0.4f, 0, 10}, Vector3::one, true},
      {"just past the edge", {kHalfWidthAt10 + 0.6f, 0, 10}, Vector3::one, false},
      {"scaled up until it reaches in", {kHalfWidthAt10 + 2.5f, 0, 10}, {6, 6, 1}, true},
      {"above the top", {0, 7, 10}, Vector3::one, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Makes a new sprite per row; earlier ones stay in the scene but do not affect the answer.
    EXPECT_EQ(MakeSprite(c.position, c.scale).isVisible(), c.visible);
  }
}

TEST_F(SpriteRendererTest, VisibleWhenItsBoundsMeetTheOrthographicView) {
  _camera->orthographic = true;
  _camera->orthographicSize = 5;  // 2.5 either side on a 1:2 screen
  // Its left side is at 2.4, inside the 2.5 edge, and the large depth makes no difference. The
  // next sprite starts at 2.6, and the last at 5.1, above the top at 5.
  EXPECT_TRUE(MakeSprite({2.9f, 0, 500}).isVisible());
  EXPECT_FALSE(MakeSprite({3.1f, 0, 10}).isVisible());
  EXPECT_FALSE(MakeSprite({0, 5.6f, 10}).isVisible());
}

TEST_F(SpriteRendererTest, FollowsTheCameraAsItMoves) {
  SpriteRenderer& sprite = MakeSprite({0, 0, 10});
  ASSERT_TRUE(sprite.isVisible());
  // The sprite is now 30 to the left of the view's axis; turning the camera towards it brings it
  // back without moving either.
  _camera->transform().SetPosition({30, 0, 0});
  EXPECT_FALSE(sprite.isVisible());
  _camera->transform().LookAt(sprite.transform());
  EXPECT_TRUE(sprite.isVisible());
}

TEST_F(SpriteRendererTest, NotVisibleWhenNothingWouldBeDrawn) {
  SpriteRenderer& sprite = MakeSprite({0, 0, 10});
  // Each cause is undone before the next is tried, so a false result has a single explanation.
  ASSERT_TRUE(sprite.isVisible());

  sprite.SetEnabled(false);
  EXPECT_FALSE(sprite.isVisible());
  sprite.SetEnabled(true);

  sprite.gameObject().SetActive(false);
  EXPECT_FALSE(sprite.isVisible());
  sprite.gameObject().SetActive(true);

  sprite.sprite.clear();
  EXPECT_FALSE(sprite.isVisible());
  sprite.sprite = "fish";

  // This was the only camera, so there is no view left for the sprite to appear in.
  _camera->SetEnabled(false);
  EXPECT_FALSE(sprite.isVisible());
}

TEST_F(SpriteRendererTest, BoundsHoldTheTurnedAndScaledQuad) {
  SpriteRenderer& sprite = MakeSprite({1, 2, 3}, {2, 1, 1});
  // Width is 1.5 * 2 = 3 and height 1. The quarter turn about the up axis moves the width from x
  // to z, and extents are half sizes, hence 0, 0.5 and 1.5.
  sprite.size = {1.5f, 1};
  sprite.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // the quad now faces sideways
  const engine::Bounds bounds = sprite.bounds();
  EXPECT_TRUE(bounds.center == Vector3(1, 2, 3));
  EXPECT_NEAR(bounds.extents.x, 0.0f, 1e-5f);
  EXPECT_NEAR(bounds.extents.y, 0.5f, 1e-5f);
  EXPECT_NEAR(bounds.extents.z, 1.5f, 1e-5f);
}

}  // namespace
