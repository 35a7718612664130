#include "ui/InstallLocalization.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/localization/SystemLocale.h"
#include "engine/localization/TranslationTableLoader.h"
#include "engine/prefs/PlayerPrefs.h"
#include "ui/LabelLocalization.h"
#include "ui/PhrasesCollector.h"

#include <cstdlib>

namespace game {

void InstallLocalization(const std::filesystem::path& dataDir, bool writeUnknownPhrases) {
  engine::TranslationTable table = engine::LoadTranslationTable(dataDir);
  const int language = engine::StartingLanguage(table, engine::SystemLanguageCode([](const char* name) {
    return std::getenv(name);
  }));
  engine::Localization::Install(std::move(table), language);
  // The first start's pick is the player's language from then on, whatever the system
  // says later; it is written with the next save.
  if (!engine::PlayerPrefs::HasKey(engine::Localization::kLanguageKey))
    engine::PlayerPrefs::SetInt(engine::Localization::kLanguageKey, language);
  engine::Localization::SetMissingKeyListener(&PhrasesCollector::AddPhrase);
  LabelLocalization::SetTranslator([](const std::string& key) { return engine::Localization::GetTranslate(key); });
  LabelLocalization::SetFont(engine::Localization::GetFont());

  engine::GameObject& holder = engine::CreateGameObject("PhrasesCollector");
  auto& collector = holder.AddComponent<PhrasesCollector>();
  collector._writeUnknownPhrases = writeUnknownPhrases;
  holder.DontDestroyOnLoad();
  // The collector outlives every scene, so it also carries the number labels' font
  // over language changes.
  engine::Ref<PhrasesCollector> owner = &collector;
  engine::Localization::OnLanguageChange.Bind(owner, [] { LabelLocalization::SetFont(engine::Localization::GetFont()); })
      .Release();
  engine::Log::Info("Language {} of {}", language, engine::Localization::LanguagesCount());
}

}  // namespace game
