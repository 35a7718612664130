#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/services/ConsentForm.h"
#include "engine/services/ConsentPanel.h"
#include "engine/ui/Text.h"
#include "shell/BootService.h"
#include "shell/InGameTimeManager.h"
#include "shell/PlayerDataLoader.h"
#include "shell/SceneSwitcher.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// The loading scene's controller: one asynchronous sequence that applies the saved
/// settings, waits for consent, loads the player record, starts the clock and the boot
/// services, shows the progress (0 -> 35 -> 80 -> 100 %) and opens the first scene: the
/// boat once the tutorial is finished, otherwise the dive at spawn point 0. Starts when
/// the scene starts. A boot that ends without 100 % hands its reason to `_onFailed`.
class Loading : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> _loadingText;
  /// The consent panel's object starts inactive; it is shown only without consent.
  engine::Ref<engine::ConsentPanel> _gdpr;
  std::shared_ptr<engine::ConsentForm> _consentForm;
  engine::Ref<SceneSwitcher> _sceneSwitcher;
  engine::Ref<PlayerDataLoader> _playerDataLoader;
  engine::Ref<InGameTimeManager> _timeManager;
  /// Steps 8 to 10 (quest registry, notifications, main-line repair), awaited in order.
  std::vector<BootService> _services;
  /// Applies the saved audio levels and frame rate (first step).
  std::function<void()> _loadSettings;
  /// Applies the graphics settings once the record is loaded; saves the record.
  std::function<void()> _loadGraphics;

  std::int32_t _loadingProcess = 0;
  std::vector<std::function<void()>> _onPlayerDataLoaded;

  void OnGDPRCompleted();
  void OnDataLoaded();
  void CheckLoadStat();
  engine::Task<void> LoadPlayerData();
  engine::Task<void> ShowAttPermissionRequest();

  void Start() override;

 private:
  engine::Task<void> Sequence();
  void Fail(const std::string& problem);

  engine::Subscription _accepted;
  bool _finished = false;
  /// Why the record step added nothing (an index error caught inside it).
  std::string _recordProblem;
};

}  // namespace game
