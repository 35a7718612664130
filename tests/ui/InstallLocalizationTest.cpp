/*
 * Runs the installation against the data folder and checks which language it selects, what labels
 * then show, and that a first pick is written to preferences.
 */
#include "engine/core/FindObjects.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/RuntimeFixture.h"
#include "ui/InstallLocalization.h"
#include "ui/LabelLocalization.h"
#include "ui/PhrasesCollector.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

class InstallLocalizationTest : public test::RuntimeTest {};

TEST_F(InstallLocalizationTest, TheStoredLanguageReachesEveryLabelAndMissesAreCollected) {
  // Stored before the install, which takes its starting language from this key.
  engine::PlayerPrefs::SetInt(engine::Localization::kLanguageKey, 1);
  InstallLocalization(REEFBAR_DATA_DIR, true);
  EXPECT_EQ(LabelLocalization::Translate("close"), "Закрыть");
  EXPECT_EQ(LabelLocalization::Font(), "DejaVu Sans");
  // A missing key comes back as its own text and is also listed by the collector.
  EXPECT_EQ(LabelLocalization::Translate("no_such_text"), "no_such_text");
  EXPECT_EQ(PhrasesCollector::Phrases(), std::vector<std::string>{"no_such_text"});
  ASSERT_EQ(engine::FindObjectsOfType<PhrasesCollector>().size(), 1u);
  engine::Localization::SetLanguage(0);
  EXPECT_EQ(LabelLocalization::Translate("close"), "Close");
}

TEST_F(InstallLocalizationTest, TheFirstStartsPickIsStored) {
  InstallLocalization(REEFBAR_DATA_DIR, false);
  // -1 is returned when nothing is stored, so a skipped write shows as a mismatch.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(engine::Localization::kLanguageKey, -1), engine::Localization::SelectedLanguage());
}

}  // namespace
}  // namespace game
