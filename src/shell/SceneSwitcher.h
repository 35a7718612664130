#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "shell/BoatIntroType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

/// Performs every scene transition: hands over what the dive leaves behind, moves the
/// clock to the target scene's phase, counts dives, lets an interstitial run first when
/// one is set, loads the scene and announces it. One per scene that can be left.
class SceneSwitcher : public engine::Behaviour {
 public:
  static constexpr std::string_view kFishingCountKey = "fishing_count";

  /// Shows an interstitial (or none) for `placement`, then calls `onClosed`; `resetTimer`
  /// restarts the pacing clock. Set by the ad service; unset loads at once.
  using InterstitialView =
      std::function<void(const std::string& placement, bool resetTimer, std::function<void()> onClosed)>;

  /// Overlay shown while a scene loads (optional).
  engine::Ref<engine::GameObject> _loading;
  InterstitialView _interstitial;
  InterstitialView _sushi;
  InterstitialView _dive;
  /// Set only in the dive scene: saves the catch into the stock and passes the dive's
  /// result to its result view. Runs before any load that leaves the dive.
  std::function<void()> _diveHandOver;

  /// Dives started, as stored under "fishing_count" when this switcher woke.
  std::int32_t _goFishingCount = 0;

  /// The index of each scene being loaded, in the frame of the request.
  static engine::StaticEvent<std::int32_t> OnSceneChange;

  /// How the next boat scene opens; FromSushiToSpot when the program starts.
  static BoatIntroType NextIntro();
  static void SetNextIntro(BoatIntroType intro);

  void Awake() override;

  void LoadBoatScene(bool playAnimation);
  void LoadSushiScene();
  /// A dive at a random spawn point 0..3.
  void LoadDiveScene();
  /// Hands the spawn point to the dive's start animation, counts the dive and, when the
  /// selected language is the second one, that too.
  void LoadDiveScene(int spawnPointIndex);
  void LoadDiveWithInterstitial();
  /// Leaves the dive for the bar and counts a safe come-back in the record.
  void ExtractSafely();
  /// Advances the in-game clock.
  void IterateTime();
  void Load(int index, const InterstitialView* interstitial);

 private:
  void HandOver();
};

}  // namespace game
