#pragma once

#include "economy/IRewardedVideo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "record/Chest.h"
#include "rewards/ChestLootView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The chest screen, and the two chest queues of the player record it opens. One
/// screen per scene that has one; the queue operations reach the live screen and do
/// nothing to it while none exists (the chests stay queued). Pauses the game while shown;
/// its own animations run on real time.
class ChestsManager : public engine::Behaviour {
 public:
  /// The pictures of one chest type (sprite names) and where the cover and lock sit.
  struct ChestImages {
    engine::Vector2 CoverLocalPos;
    engine::Vector2 LockLocalPos;
    std::string Cover;
    std::string Key;
    std::string OpenedCover;
    std::string Box;
    std::string Lock;
  };

  /// Appends to the chest queue and saves.
  static void EnqueueChest(const Chest& chest);
  /// Appends to the hat chest queue and saves.
  static void EnqueueHatChest(const Chest& chest);
  /// Shows the first queued chest on the live screen (it leaves the queue now, before
  /// it is opened).
  static void OpenQueueChests();
  /// The same for the hat chest queue.
  static void OpenHatQueueChests();
  /// The live screen, or null.
  static ChestsManager* Instance();

  /// Makes `chest` current and runs the show sequence; `isVideoOpen` marks a repeat paid by a video.
  void ShowChest(const Chest& chest, bool isVideoOpen);
  /// The tap on the chest: pays and shows the loot, once the chest is in place.
  void Open();
  /// Opens by itself after `delayMs` milliseconds of real time.
  void Open(int delayMs);
  /// The close button: the next chest of the queue being opened, else closes.
  void CloseButtonCallback();
  /// Offers a video that opens the same chest once more.
  void ShowVideo();

  bool IsShown() const;
  /// Lets the next Open() through (the delayed opening).
  void AllowOpening() { _canOpen = _currentChest.has_value(); }
  bool CanOpen() const { return _canOpen; }
  bool CanClose() const { return _canClose; }
  const std::optional<Chest>& CurrentChest() const { return _currentChest; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Open by itself after being shown.
  bool _automaticOpening = false;
  /// Show the first queued chest when the screen starts.
  bool _automaticOpenQueueOnStart = false;
  /// One entry per ChestType value.
  std::vector<ChestImages> _sprites;
  /// Six pictures each for growing amounts.
  std::array<std::string, 6> _coin;
  std::array<std::string, 6> _gem;
  /// The screen shown and hidden; the images and controls below live under it.
  engine::Ref<engine::GameObject> _screen;
  engine::Ref<engine::Image> _chest;
  engine::Ref<engine::Image> _box;
  engine::Ref<engine::Image> _lock;
  engine::Ref<engine::Image> _key;
  engine::Ref<engine::Image> _light;
  /// The loot row, and the template of its items.
  engine::Ref<engine::GameObject> _layout;
  engine::Prefab<ChestLootView> _lootTemplate;
  engine::Ref<engine::GameObject> _defaultButton;
  engine::Ref<engine::GameObject> _videoButton;
  engine::Ref<engine::GameObject> _skipButton;
  /// The ad service for the extra chest; not owned; none offers nothing.
  IRewardedVideo* _rewardedVideo = nullptr;
  /// Raised with the chest each time one is shown.
  engine::Event<const Chest&> _onChestOpen;

 private:
  void ShowFromQueue(bool hats);
  void RenderLoot(const Chest& chest);
  void Close();
  const ChestImages* Images(ChestType type) const;

  std::optional<Chest> _currentChest;
  bool _isOpeningHatChests = false;
  bool _isVideoOpen = false;
  bool _canOpen = false;
  bool _canClose = false;
  bool _shown = false;
  engine::PauseRequest _pause;
};

}  // namespace game
