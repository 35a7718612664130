/*
 * Checks where the duel's gauge appears relative to the diver on the screen. Opening the duel
 * screen picks the side from the diver's facing, and later frames move the gauge's parent to the
 * diver's projected point. The side rectangle hangs under that parent at a fixed offset, with the
 * gauge itself inside it, so the tests read the side for position and the gauge for mirroring.
 * Margins and offsets are in canvas units and are multiplied by the canvas scale before being
 * compared with pixels.
 */
#include "dive/PlayerMovement.h"
#include "dive/QTESLiderView.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using game::PlayerMovement;

class QTESLiderViewTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    engine::GameObject& cameraObject = engine::CreateGameObject("Main Camera");
    cameraObject.tag = engine::Camera::kMainCameraTag;
    cameraObject.transform().SetPosition({0.0f, 0.0f, -12.0f});
    camera = &cameraObject.AddComponent<engine::Camera>();
    engine::GameObject& diver = engine::CreateGameObject("Diver");
    diver.transform().SetPosition({2.0f, -1.0f, 0.0f});
    movement = &diver.AddComponent<PlayerMovement>();

    engine::GameObject& canvas = engine::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::Canvas>();
    screen = &engine::CreateUIObject("Duel", &canvas.transform());
    // The screen stays closed while the view is built, so each test decides when it opens and can
    // set the facing or margins first.
    screen->SetActive(false);
    engine::GameObject& parent = engine::CreateUIObject("SliderParent", &screen->transform());
    engine::GameObject& side = engine::CreateUIObject("SliderSide", &parent.transform());
    engine::GameObject& gauge = engine::CreateUIObject("Gauge", &side.transform());
    sideRect = side.GetComponent<engine::RectTransform>();
    // The 150 is the distance the tests expect to either side of the diver; only its sign changes
    // with the facing, while the height of 20 is kept.
    sideRect->SetAnchoredPosition({-150.0f, 20.0f});
    view = &screen->AddComponent<game::QTESLiderView>();
    view->_playerMovement = movement;
    view->_sliderParrent = parent.GetComponent<engine::RectTransform>();
    view->_sliderRotation = sideRect;
    view->_slider = gauge.GetComponent<engine::RectTransform>();
    StepFrames(1);
  }

  engine::Camera* camera = nullptr;
  PlayerMovement* movement = nullptr;
  engine::GameObject* screen = nullptr;
  engine::RectTransform* sideRect = nullptr;
  game::QTESLiderView* view = nullptr;
};

TEST_F(QTESLiderViewTest, TheGaugeSitsOnTheSideBehindTheDiverWhenTheDuelOpens) {
  struct Case {
    PlayerMovement::FacingSide facing;
    float x;
  };
  // Left comes again after Right to show that the offset is worked out afresh at each opening:
  // 150, then -150, then 150, with no leftover from the previous flip.
  for (const Case c : {Case{PlayerMovement::FacingSide::Left, 150.0f}, Case{PlayerMovement::FacingSide::Right, -150.0f},
                       Case{PlayerMovement::FacingSide::Left, 150.0f}}) {
    movement->Side = c.facing;
    screen->SetActive(true);
    // No frame is stepped before this, so the side must already be chosen when the activation
    // returns.
    EXPECT_EQ(sideRect->anchoredPosition(), (engine::Vector2{c.x, 20.0f}));
    EXPECT_EQ(view->_slider->transform().localScale(), (engine::Vector3{c.x > 0.0f ? 1.0f : -1.0f, 1.0f, 1.0f}));
    screen->SetActive(false);
  }
}

TEST_F(QTESLiderViewTest, TheGaugeFollowsTheDiverOnTheScreen) {
  screen->SetActive(true);
  movement->transform().SetPosition({-3.0f, 4.0f, 0.0f});
  StepFrames(1);
  const engine::Vector3 expected = camera->WorldToScreenPoint(movement->transform().position());
  const engine::Vector3 at = view->_sliderParrent->transform().position();
  EXPECT_NEAR(at.x, expected.x, 0.01f);
  EXPECT_NEAR(at.y, expected.y, 0.01f);

  // The camera looks at the hooked fish and the diver slips off the screen: the gauge stays on it.
  view->_screenMargin = {200.0f, 300.0f};
  const float scale = screen->GetComponentInParent<engine::Canvas>()->scaleFactor();
  movement->transform().SetPosition({-500.0f, 4.0f, 0.0f});
  StepFrames(1);
  // The diver's own point is far beyond the left edge, so the gauge rests at the horizontal margin
  // of 200 units.
  EXPECT_NEAR(sideRect->transform().position().x, 200.0f * scale, 0.01f);
}

// Near an edge the gauge takes the diver's other side instead of sliding over the diver.
TEST_F(QTESLiderViewTest, NearTheScreensEdgeTheGaugeStaysOnTheScreenAndOffTheDiver) {
  view->_screenMargin = {60.0f, 250.0f};
  const float scale = screen->GetComponentInParent<engine::Canvas>()->scaleFactor();
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // This is the offset from SetUp in pixels. Flipping sides must keep it whole, since a shorter
  // distance would put the gauge over the diver.
  const float distance = 150.0f * scale;
  struct Case {
    const char* name;
    PlayerMovement::FacingSide facing;
    engine::Vector2 screen;  // the diver's point, as shares of the screen
    float side;              // where the gauge is expected: +1 right of the diver, -1 left
  };
  const Case cases[] = {
      {"middle, facing right: behind on the left", PlayerMovement::FacingSide::Right, {0.5f, 0.5f}, -1.0f},
      {"middle, facing left: behind on the right", PlayerMovement::FacingSide::Left, {0.5f, 0.5f}, 1.0f},
      {"at the left edge facing right: in front", PlayerMovement::FacingSide::Right, {0.05f, 0.5f}, 1.0f},
      {"at the right edge facing left: in front", PlayerMovement::FacingSide::Left, {0.95f, 0.5f}, -1.0f},
      {"above the top: held under it", PlayerMovement::FacingSide::Right, {0.5f, 1.2f}, -1.0f},
  };
  for (const Case& c : cases) {
    movement->Side = c.facing;
    // The camera stands at z = -12, so a depth of 12 lands on the plane z = 0 where the diver
    // swims.
    const engine::Vector3 world =
        camera->ScreenToWorldPoint({c.screen.x * width, c.screen.y * height, 12.0f});
    movement->transform().SetPosition({world.x, world.y, 0.0f});
    screen->SetActive(true);
    StepFrames(1);
    const engine::Vector3 diver = camera->WorldToScreenPoint(movement->transform().position());
    const engine::Vector3 gauge = sideRect->transform().position();
    // At 5 % of the width, the left side would lie at 0.05 w - 150 units, which clears the margin
    // of 60 only on a canvas at least 4200 units wide. On narrower ones the gauge goes to the
    // right.
    EXPECT_NEAR(gauge.x - diver.x, c.side * distance, 0.5f) << c.name;
    EXPECT_EQ(view->_slider->transform().localScale().x, c.side) << c.name;
    // In the last case the diver is at 1.2 heights, above the top, so the vertical margin of 250
    // units pulls the gauge down while its horizontal distance stays the same.
    EXPECT_GE(gauge.y, 250.0f * scale - 0.5f) << c.name;
    EXPECT_LE(gauge.y, height - 250.0f * scale + 0.5f) << c.name;
    // Closing the screen lets the next case open it again, which is when the facing is read.
    screen->SetActive(false);
  }
}

}  // namespace
