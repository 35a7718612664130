#include "dive/PlayerMovement.h"
#include "dive/QTESLiderView.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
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
    screen->SetActive(false);
    engine::GameObject& parent = engine::CreateUIObject("SliderParent", &screen->transform());
    engine::GameObject& side = engine::CreateUIObject("SliderSide", &parent.transform());
    engine::GameObject& gauge = engine::CreateUIObject("Gauge", &side.transform());
    sideRect = side.GetComponent<engine::RectTransform>();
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
  for (const Case c : {Case{PlayerMovement::FacingSide::Left, 150.0f}, Case{PlayerMovement::FacingSide::Right, -150.0f},
                       Case{PlayerMovement::FacingSide::Left, 150.0f}}) {
    movement->Side = c.facing;
    screen->SetActive(true);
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
  EXPECT_NEAR(view->_sliderParrent->transform().position().x, 200.0f * scale, 0.01f);
}

}  // namespace
