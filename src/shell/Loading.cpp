/*
 * Runs the boot as one coroutine: settings, consent, player record, clock, then the listed
 * services, each awaited before the next. Progress is a shared counter fed by three contributions,
 * and the first scene opens when it reaches 100. Failures go two ways: exceptions stop the
 * sequence with an error screen, while an index error in the record step only withholds its
 * contribution and is reported at the end.
 */
#include "shell/Loading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/BootErrorScreen.h"
#include "record/PlayerData.h"
#include "shell/PlayerDataLoadError.h"
#include "record/PlayerDataSaver.h"
#include "ui/LabelLocalization.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace game {
namespace {

// The three shares must add up to 100 (35 + 45 + 20): with less, no scene would open.
constexpr std::int32_t kConsentStep = 35;
constexpr std::int32_t kRecordStep = 45;
constexpr std::int32_t kServicesStep = 20;

}  // namespace

void Loading::Start() { engine::RunAsync(&gameObject(), Sequence()); }

void Loading::OnGDPRCompleted() {
  engine::Log::Info("GDPR Completed!");
  _loadingProcess += kConsentStep;
  CheckLoadStat();
}

void Loading::OnDataLoaded() {
  engine::Log::Info("Data Loaded!");
  _loadingProcess += kRecordStep;
  CheckLoadStat();
}

void Loading::CheckLoadStat() {
  if (_loadingText)
    _loadingText.Get()->SetText(LabelLocalization::Translate("loading") + " " + std::to_string(_loadingProcess) + "%");
  // The flag lets the scene open once, even if progress is reported again after reaching 100.
  if (_loadingProcess < 100 || _finished) return;
  _finished = true;
  if (!_sceneSwitcher) {
    engine::Log::Error("The loading scene has no scene switcher; no scene can open.");
    return;
  }
  // A missing record is treated like an unfinished tutorial and leads to the dive.
  if (PlayerData::Instance && PlayerData::Instance->TutorialFinished)
    _sceneSwitcher.Get()->LoadBoatScene(true);
  else
    _sceneSwitcher.Get()->LoadDiveScene(0);
}

// Asks nothing here and just gives up one frame before the sequence continues.
engine::Task<void> Loading::ShowAttPermissionRequest() { co_await engine::NextFrameAsync(); }

engine::Task<void> Loading::LoadPlayerData() {
  try {
    co_await _playerDataLoader.Get()->Load();
    if (_loadGraphics) _loadGraphics();
  } catch (const std::out_of_range& error) {
    // The callbacks do not run: the record's share of the progress stays missing.
    engine::Log::Error("Loading the player data failed: {}", error.what());
    // The error ends here and is not rethrown, so the clock and the services still start. The text
    // is kept for the error screen that the final check shows.
    _recordProblem = error.what();
    co_return;
  }
  for (const auto& callback : _onPlayerDataLoaded) callback();
}

engine::Task<void> Loading::Sequence() {
  // Updated before each stage, so the generic handler can name where the boot stopped.
  std::string step = "settings";
  try {
    if (_loadSettings) _loadSettings();
    co_await ShowAttPermissionRequest();

    // Must be registered before LoadPlayerData runs, because that is where the callbacks are
    // called and the record's 45 points are added.
    _onPlayerDataLoaded.push_back([this] { OnDataLoaded(); });
    if (_gdpr) _accepted = _gdpr.Get()->Accepted.Subscribe([this] { OnGDPRCompleted(); });
    // With consent from an earlier run the event is not awaited; the step is credited directly and
    // the panel stays hidden.
    if (engine::ConsentPanel::Agreed()) {
      OnGDPRCompleted();
    } else {
      if (_gdpr) _gdpr.Get()->gameObject().SetActive(true);
      if (_consentForm) _consentForm->TryShow();
    }
    // Nothing of the player's is read before consent.
    while (!engine::ConsentPanel::Agreed()) co_await engine::NextFrameAsync();

    step = "record";
    // Missing scene parts are thrown as exceptions so that they reach the same error screen as
    // other failures.
    if (!_playerDataLoader) throw std::logic_error("the loading scene has no player data loader");
    co_await LoadPlayerData();
    step = "clock";
    if (!_timeManager) throw std::logic_error("the loading scene has no clock");
    co_await _timeManager.Get()->Init();
    for (const BootService& service : _services) {
      step = service.name;
      co_await service.start();
    }
  } catch (const PlayerDataLoadError& error) {
    Fail(error.what());
    co_return;
  } catch (const ClockReadError& error) {
    // ClockReadError derives from std::exception, so its handler has to stand before the general
    // one to give its own message.
    Fail(LabelLocalization::Translate("boot_error_clock") + "\n" + error.what());
    co_return;
  } catch (const std::exception& error) {
    engine::Log::Error("The boot stopped at the {} step: {}", step, error.what());
    Fail(LabelLocalization::Translate("boot_error_step") + " " + step + ": " + error.what());
    co_return;
  }
  _loadingProcess += kServicesStep;
  CheckLoadStat();
  // After a failed record step the total is 35 + 20 = 55, so no scene opened and the player gets
  // the stored reason instead of a stuck loading screen.
  if (_loadingProcess < 100)
    Fail(LabelLocalization::Translate("boot_error_record") + (_recordProblem.empty() ? "" : "\n" + _recordProblem));
}

void Loading::Fail(const std::string& problem) {
  engine::Log::Error("The game could not start: {}", problem);
  BootErrorScreen::Show(problem);
}

}  // namespace game
