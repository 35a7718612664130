/*
 * Checks that the depth marker's tape is drawn where the suit's rated depth appears on screen. The
 * expected height is found separately, by projecting the world point through the camera and
 * scaling it to the canvas.
 */
#include "dive/MaxDepthMarker.h"

#include "dive/DiveFixture.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class MaxDepthMarkerTest : public test::DiveTest {};

TEST_F(MaxDepthMarkerTest, TheTapeSitsOnScreenWhereTheSuitsRatedDepthLiesUnderTheDiver) {
  MakeEquipment();
  engine::GameObject& diver = MakePlayer({3.0f, -6.0f});
  engine::GameObject& lens = engine::CreateGameObject("Camera");
  lens.tag = engine::Camera::kMainCameraTag;
  lens.transform().SetPosition({3.0f, -7.0f, -12.0f});
  const auto& camera = lens.AddComponent<engine::Camera>();
  engine::GameObject& canvas = engine::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& tape = engine::CreateUIObject("Tape", &canvas.transform());
  auto& rect = *tape.GetComponent<engine::RectTransform>();
  // Anchored to the bottom edge, so the anchored y counts up from the bottom of the canvas, just
  // as viewport y does.
  rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  tape.SetActive(false);
  auto& marker = tape.AddComponent<game::MaxDepthMarker>();
  marker._player = &diver.transform();
  marker._textObject = &rect;
  marker._text = &tape.AddComponent<engine::Text>();
  tape.SetActive(true);
  StepFrames(2);

  // World height is 8 minus depth, so a greater rating puts the tape lower.
  EXPECT_FLOAT_EQ(marker.MarkerHeight(), 8.0f - kRated);
  const engine::Vector3 viewport = camera.WorldToViewportPoint({3.0f, 8.0f - kRated, 0.0f});
  const float height = static_cast<engine::RectTransform&>(canvas.transform()).rect().height;
  // Viewport y runs from 0 to 1 up the screen; at 0.25, for example, the tape belongs a quarter of
  // the canvas height up.
  EXPECT_NEAR(rect.anchoredPosition().y, viewport.y * height, 0.5f);
  EXPECT_GT(rect.anchoredPosition().y, 0.0f) << "on screen";
  EXPECT_LT(rect.anchoredPosition().y, height * 0.5f) << "the rated depth lies below the diver";
  EXPECT_EQ(game::MaxDepthMarker::Tape("A"), "A | A | A | A | A | A | A | A | A | A");
}

}  // namespace
