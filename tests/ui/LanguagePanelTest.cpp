/*
 * Checks a language carousel from its layout arithmetic up to clicks on built plates. The first
 * test calls the anchor function alone, while the fixture tests install three languages,
 * instantiate a panel and drive it by plate, arrows and activation. The selected language lives in
 * Localization, not in the panel, so SetUp installs the table with index 0 before the panel wakes.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"
#include "ui/LanguagePanel.h"

#include <gtest/gtest.h>

#include <utility>

namespace game {
namespace {

using Anchors = std::pair<float, float>;

TEST(LanguagePanelAnchorsTest, TheCarouselWrapsAroundTheSelection) {
  struct Case {
    int plate, selected, count;
    Anchors anchors;
  };
  // The slot depends on the wrapped distance from the selection: of 10 plates with 0 selected,
  // plate 9 lies one step left and gets 0.22 to 0.38. Three steps away a plate has zero width at
  // 0.95 or 0.05. With two plates either side would be one step, and the table puts plate 1 right
  // of plate 0 and plate 0 left of plate 1.
  const Case cases[] = {
      {0, 0, 10, {0.40f, 0.60f}}, {1, 0, 10, {0.62f, 0.78f}}, {2, 0, 10, {0.80f, 0.92f}},
      {3, 0, 10, {0.95f, 0.95f}}, {9, 0, 10, {0.22f, 0.38f}}, {8, 0, 10, {0.08f, 0.20f}},
      {7, 0, 10, {0.05f, 0.05f}}, {0, 9, 10, {0.62f, 0.78f}}, {5, 5, 10, {0.40f, 0.60f}},
      {2, 5, 10, {0.05f, 0.05f}}, {1, 0, 2, {0.62f, 0.78f}},  {0, 1, 2, {0.22f, 0.38f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguagePanel::PlateAnchors(c.plate, c.selected, c.count), c.anchors)
        << "plate " << c.plate << " of " << c.count << ", selected " << c.selected;
  }
}

class LanguagePanelTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    engine::Localization::Install(engine::TranslationTable({{"English", "en", "", "", false, "flag_en"},
                                                            {"Russian", "ru", "", "", false, "flag_ru"},
                                                            {"French", "fr", "", "", false, "flag_fr"}},
                                                           {}),
                                  0);
    const engine::Prefab<LanguagePanel> prefab([]() -> engine::GameObject& {
      engine::GameObject& root = engine::CreateUIObject("Languages", nullptr);
      root.GetComponent<engine::RectTransform>()->SetSizeDelta({1000.0f, 300.0f});
      auto& languages = root.AddComponent<LanguagePanel>();
      languages._flagSprites = {"flag_en", "flag_ru", "flag_fr"};
      languages._parent = root.GetComponent<engine::RectTransform>();
      return root;
    });
    panel = &engine::Instantiate(prefab);
  }
  LanguagePanel* panel = nullptr;
};

TEST_F(LanguagePanelTest, PlatesSelectTheirLanguageAndSlideIntoPlace) {
  ASSERT_EQ(panel->Flags().size(), 3u);
  // The number in the child's name is the language index.
  engine::Transform* ru = panel->transform().Find("flag 1");
  ASSERT_NE(ru, nullptr);
  ru->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(engine::Localization::SelectedLanguage(), 1);
  EXPECT_TRUE(log().Contains("Moving to language 1"));
  // The extra 0.1 seconds lets the slide finish, so the anchors read are those of the centre slot.
  StepSeconds(LanguagePanel::kMoveSeconds + 0.1);
  auto* rect = ru->gameObject().GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.40f);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.60f);
  EXPECT_FLOAT_EQ(rect->rect().height, LanguagePanel::kPlateHeight);
}

TEST_F(LanguagePanelTest, ArrowsWrapAndDisablingDropsThePlates) {
  // With three languages, going back from 0 wraps to 2, and going forward from 2 wraps to 0.
  panel->PrevLanguage();
  EXPECT_EQ(engine::Localization::SelectedLanguage(), 2);
  panel->NextLanguage();
  EXPECT_EQ(engine::Localization::SelectedLanguage(), 0);
  panel->gameObject().SetActive(false);
  EXPECT_TRUE(panel->Flags().empty());
  panel->gameObject().SetActive(true);
  EXPECT_EQ(panel->Flags().size(), 3u);
  // Enabling has already made three new plates, but the dropped ones may stay children until a
  // frame has passed.
  StepFrames(1);
  EXPECT_EQ(panel->transform().childCount(), 3) << "the old plates are gone";
}

}  // namespace
}  // namespace game
