/*
 * Checks how a camera maps points between world, viewport and screen, which camera counts as the
 * main one, and how a field-of-view tween ends. Screen points are in pixels from the bottom-left
 * corner and carry the depth in front of the camera as z, which is what lets ScreenToWorldPoint
 * undo WorldToScreenPoint. Most expected points are worked out for a camera at the origin looking
 * along +z at a 1000 by 2000 screen.
 */
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/media/Camera.h"
#include "engine/media/MediaTweens.h"
#include "engine/tween/Ease.h"
#include "engine/media/Screen.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::Vector3;

// Compares axis by axis, so a failure shows which component is off. Callers pass a looser
// tolerance for pixels than for world units.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public test::RuntimeTest {
 protected:
  // The projection depends on the screen's shape, so the size is fixed before a test makes its
  // cameras.
  void SetUp() override { engine::Screen::SetResolution(1000, 2000); }

  Camera& MakeCamera(const char* name = "Camera") { return engine::CreateGameObject(name).AddComponent<Camera>(); }
};

// At distance 10 a 60 degree view spans 10 * tan(30) either way vertically, half that
// horizontally on a 1:2 screen.
const float kHalfHeight = 10.0f * engine::Mathf::Tan(30.0f * engine::Mathf::Deg2Rad);
// About 2.887, against a half height of about 5.774. Both hold for the field of view a new camera
// starts with, as the tests that use them do not set one.
const float kHalfWidth = kHalfHeight * 0.5f;

struct ProjectionCase {
  const char* what;
  Vector3 world;
  Vector3 screen;
};

TEST_F(CameraTest, PerspectiveMapsKnownPointsOntoTheScreen) {
  Camera& camera = MakeCamera();
  // The last row doubles both offset and depth and still lands on the corner, because perspective
  // divides one by the other.
  const ProjectionCase cases[] = {
      {"straight ahead", {0, 0, 10}, {500, 1000, 10}},
      {"top edge", {0, kHalfHeight, 10}, {500, 2000, 10}},
      {"bottom edge", {0, -kHalfHeight, 10}, {500, 0, 10}},
      {"right edge", {kHalfWidth, 0, 10}, {1000, 1000, 10}},
      {"top-left corner, twice as far", {-2 * kHalfWidth, 2 * kHalfHeight, 20}, {0, 2000, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 0.01f);
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-4f);
  }
}

TEST_F(CameraTest, MovedAndTurnedCameraRoundTripsWorldAndScreenPoints) {
  Camera& camera = MakeCamera();
  camera.SetFieldOfView(45);
  camera.transform().SetPositionAndRotation({3, -2, -5}, engine::Quaternion::Euler(10, 30, 5));

  const Vector3 ahead = camera.transform().position() + camera.transform().forward() * 7.0f;
  // A point on the forward axis lands in the middle of the screen however the camera is turned,
  // with its distance as depth.
  ExpectNear(camera.WorldToScreenPoint(ahead), {500, 1000, 7}, 0.01f);

  // No pixel positions are worked out for these points; going to the screen or viewport and back
  // must restore them.
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(4, 1, 8), Vector3(-3, 6, 2), Vector3(10, -4, 30)}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
    ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p)), p, 1e-3f);
    ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(p)), p, 1e-3f);
  }
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
  Camera& camera = MakeCamera();
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -4}).z, 0.0f);
}

TEST_F(CameraTest, OrthographicIgnoresDistance) {
  Camera& camera = MakeCamera();
  camera.orthographic = true;
  // Half the view's height, so half the width is 2.5. From a camera at (1, 1) the top edge is at y
  // = 6 and the right edge at x = 3.5, whatever the depth.
  camera.orthographicSize = 5;
  camera.transform().SetPosition({1, 1, -10});
  const ProjectionCase cases[] = {
      {"centre", {1, 1, 0}, {500, 1000, 10}},
      {"top edge near", {1, 6, -9}, {500, 2000, 1}},
      {"top edge far", {1, 6, 90}, {500, 2000, 100}},
      {"right edge", {3.5f, 1, 0}, {1000, 1000, 10}},
      {"bottom-left corner", {-1.5f, -4, 5}, {0, 0, 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 0.01f);
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-4f);
  }
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
  Camera& camera = MakeCamera();
  // Changed after the camera was made, so the aspect has to be current and not the one at
  // creation. Half the width at distance 10 is now twice kHalfHeight, which is 4 * kHalfWidth.
  engine::Screen::SetResolution(2000, 1000);
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  ExpectNear(camera.WorldToScreenPoint({4 * kHalfWidth, 0, 10}), {2000, 500, 10}, 0.01f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabled) {
  EXPECT_EQ(Camera::main(), nullptr);

  Camera& first = MakeCamera("First");
  Camera& second = MakeCamera("Second");
  EXPECT_EQ(Camera::main(), &first);

  Camera& tagged = MakeCamera("Tagged");
  // The tag counts from the next lookup and outranks the two older cameras.
  tagged.gameObject().tag = Camera::kMainCameraTag;
  EXPECT_EQ(Camera::main(), &tagged);

  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  tagged.SetEnabled(true);
  EXPECT_EQ(Camera::main(), &tagged);

  // An inactive object rules its camera out just as a disabled component does, which leaves only
  // the second.
  tagged.gameObject().SetActive(false);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);

  // A destroyed camera drops out at once, before the frame that follows.
  engine::Destroy(second.gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  StepFrames(1);
  first.SetEnabled(true);
  EXPECT_EQ(Camera::main(), &first);
}

}  // namespace

namespace {

// The zoom of the bar's camera is a field-of-view tween; a destroyed camera stops it.
TEST_F(CameraTest, FieldOfViewTweenReachesItsTargetAndDiesWithTheCamera) {
  Camera& camera = MakeCamera();
  engine::MediaTweens::FieldOfView(camera, 40.0f, 1.0f).SetEase(engine::Ease::Linear);
  // Linear from 60 to 40, so halfway reads 50. The next 0.6 s runs past the one-second end and
  // must stop at 40.
  StepSeconds(0.5, 0.05);
  EXPECT_NEAR(camera.fieldOfView(), 50.0f, 0.01f);
  StepSeconds(0.6, 0.05);
  EXPECT_FLOAT_EQ(camera.fieldOfView(), 40.0f);

  Camera& doomed = MakeCamera("Doomed");
  auto zoom = engine::MediaTweens::FieldOfView(doomed, 10.0f, 1.0f);
  engine::Destroy(doomed.gameObject());
  // Well short of the tween's one second, so an inactive handle means the camera's destruction
  // ended it.
  StepSeconds(0.2, 0.05);
  EXPECT_FALSE(zoom.IsActive());
}

}  // namespace
