/*
 * Routes each scene change through Load, which shows the overlay, lets an interstitial go first if
 * given one, then loads the scene and raises OnSceneChange. The public methods do their work
 * around that call: hand-over, clock phase and dive count come before it, achievement counts
 * after. The next boat intro is process-wide state, so it outlives the switcher of any one scene.
 */
#include "shell/SceneSwitcher.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/localization/Localization.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "quests/DailyQuestsProgressView.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "shell/InGameTimeManager.h"
#include "shell/Location.h"
#include "shell/SceneIndexConsts.h"
#include "ui/GameStartAnimation.h"

#include <string>

namespace game {
namespace {

BoatIntroType sNextIntro = BoatIntroType::FromSushiToSpot;
const engine::ProcessWideReset sReset{[] { sNextIntro = BoatIntroType::FromSushiToSpot; }};
/// The language whose dives the record counts.
constexpr int kCountedLanguage = 1;

}  // namespace

engine::StaticEvent<std::int32_t> SceneSwitcher::OnSceneChange;

BoatIntroType SceneSwitcher::NextIntro() { return sNextIntro; }
void SceneSwitcher::SetNextIntro(BoatIntroType intro) { sNextIntro = intro; }

void SceneSwitcher::Awake() { _goFishingCount = engine::PlayerPrefs::GetInt(kFishingCountKey, 0); }

void SceneSwitcher::HandOver() {
  if (_diveHandOver) _diveHandOver();
}

void SceneSwitcher::LoadBoatScene(bool playAnimation) {
  // False keeps whatever SetNextIntro last chose.
  if (playAnimation) sNextIntro = BoatIntroType::FromSushiToSpot;
  HandOver();
  InGameTimeManager::SetTime(GameTime::Morning);
  Load(SceneIndexConsts::BOAT, nullptr);
}

void SceneSwitcher::LoadSushiScene() {
  HandOver();
  InGameTimeManager::SetTime(GameTime::Evening);
  Load(SceneIndexConsts::SUSHI, _sushi ? &_sushi : nullptr);
}

void SceneSwitcher::LoadDiveScene() { LoadDiveScene(GameStartAnimation::GetRandomSpawnPoint()); }

void SceneSwitcher::LoadDiveScene(int spawnPointIndex) {
  // The spawn point must be set before Load, which may load the scene at once.
  GameStartAnimation::SpawnPoint = spawnPointIndex;
  DailyQuestsProgressView::RecordProgress();
  // Counted and saved before the load, so the number is stored even if an interstitial runs first.
  ++_goFishingCount;
  engine::PlayerPrefs::SetInt(kFishingCountKey, _goFishingCount);
  engine::PlayerPrefs::Save();
  Load(SceneIndexConsts::DIVE, _dive ? &_dive : nullptr);
  engine::Analytics::ReportEvent("location_visit", {{"location", std::string(LocationName(Location::Fishing))},
                                                   {"count", std::to_string(_goFishingCount)}});
  if (engine::Localization::SelectedLanguage() == kCountedLanguage && PlayerData::Instance &&
      PlayerData::Instance->AchievementsData) {
    ++PlayerData::Instance->AchievementsData->DivesWithRLanguage;
    PlayerDataSaver::Save();
  }
}

void SceneSwitcher::LoadDiveWithInterstitial() {
  if (!_interstitial) {
    LoadDiveScene();
    return;
  }
  // This object may be gone when the interstitial closes; the Ref then makes the callback do
  // nothing. If it is alive, LoadDiveScene still offers _dive its own turn.
  engine::Ref<SceneSwitcher> self(*this);
  _interstitial("FromBoatToWater", true, [self] {
    if (self) self.Get()->LoadDiveScene();
  });
}

void SceneSwitcher::ExtractSafely() {
  // LoadSushiScene hands the dive over first, so the save below comes after that.
  LoadSushiScene();
  if (PlayerData::Instance && PlayerData::Instance->AchievementsData) {
    ++PlayerData::Instance->AchievementsData->ComeBacks;
    PlayerDataSaver::Save();
  }
}

void SceneSwitcher::IterateTime() { InGameTimeManager::IterateTime(); }

void SceneSwitcher::Load(int index, const InterstitialView* interstitial) {
  if (_loading) _loading.Get()->SetActive(true);
  // Captures only the index, by value, so the callback stays valid if the switcher is destroyed
  // while the interstitial is open.
  auto load = [index] {
    engine::SceneManager::LoadScene(index);
    OnSceneChange.Invoke(index);
  };
  if (interstitial && *interstitial) {
    (*interstitial)("DefaultInterstitial", false, [index, load] {
      engine::Log::Info("LOADING SCENE {}", index);
      load();
    });
    return;
  }
  load();
}

}  // namespace game
