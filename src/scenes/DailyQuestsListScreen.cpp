/*
 * Builds the compact daily quest list: a dimmer, its window, four rows and a note for an empty
 * day. The rows are created blank and handed to the view together with the quest list, so filling
 * and hiding them is the view's work.
 */
#include "scenes/DailyQuestsListScreen.h"

#include "quests/QuestsSystem.h"
#include "ui/ScreenElements.h"

#include <string>

namespace game {
namespace {

// Today's quests are one per pool: three, with room for a fourth.
constexpr int kRows = 4;

}  // namespace

engine::Prefab<DailyQuestsListView> DailyQuestsListScreenPrefab() {
  return engine::Prefab<DailyQuestsListView>([]() -> engine::GameObject& {
    engine::GameObject& root = Dimmer("DailyQuestsList", nullptr);
    auto& view = root.AddComponent<DailyQuestsListView>();
    view._questList = QuestsSystem::DailyQuests();
    engine::Transform* window = &ScreenWindow(root, {900.0f, 900.0f}, "daily_quests_title");
    for (int i = 0; i < kRows; ++i) {
      // Rows sit at 220, 45, -130 and -305; a step of 175 leaves 25 between rows 150 tall.
      const float y = 220.0f - 175.0f * static_cast<float>(i);
      engine::GameObject& row = Element("Quest" + std::to_string(i), window, {0.0f, y}, {780.0f, 150.0f});
      row.AddComponent<engine::Image>().SetColor(screen_colors::kButton);
      engine::Image& picture = Picture("Image", &row.transform(), {-290.0f, 0.0f}, {120.0f, 120.0f}, "");
      engine::Text& text = Label("Text", &row.transform(), {80.0f, 0.0f}, {540.0f, 120.0f}, 48.0f);
      text.alignment = engine::Alignment::Left;
      view._questViews.push_back({&row, &picture, &text});
    }
    engine::Text& none = LocalizedLabel("None", window, {0.0f, 0.0f}, {760.0f, 200.0f}, 42.0f, "daily_quests_none");
    // The view gets the note's whole object, so it can be shown or hidden as one.
    view._emptyNote = &none.gameObject();
    return root;
  });
}

}  // namespace game
