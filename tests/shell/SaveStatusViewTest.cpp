/*
 * Drives the save banner through a failure and a recovery. The view's two callbacks are replaced
 * by lambdas, so no real disk error is needed, and a frame is stepped before each look at the
 * banner because the view picks up the new state there.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "shell/SaveStatusView.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class SaveStatusViewTest : public test::SceneFixture {};

TEST_F(SaveStatusViewTest, TheBannerShowsWhileSavesFailAndLetsTapsThrough) {
  bool failing = false;
  game::SaveStatusView* view = nullptr;
  LoadScene([&](engine::Scene&) { view = &game::SaveStatusView::Create(std::nullopt); });
  view->_savesFailing = [&failing] { return failing; };
  view->_saveError = [] { return std::optional<std::string>("disk full"); };
  engine::GameObject& banner = *view->_banner.Get();

  StepFrames(1);
  EXPECT_FALSE(banner.activeSelf());
  failing = true;
  StepFrames(1);
  ASSERT_TRUE(banner.activeSelf());
  EXPECT_NE(view->_bannerText.Get()->text().find("disk full"), std::string::npos);
  // Aims at the middle of the banner's screen rectangle; a null target means that nothing there
  // takes the pointer.
  const engine::Rect rect = static_cast<engine::RectTransform&>(banner.transform()).screenRect();
  EXPECT_EQ(engine::EventSystem::RaycastTarget({rect.x + rect.width / 2, rect.y + rect.height / 2}), nullptr);

  // The next good save clears it.
  failing = false;
  StepFrames(1);
  EXPECT_FALSE(banner.activeSelf());
  EXPECT_EQ(Find("SaveStatus/SaveNotice"), nullptr);
}

}  // namespace
