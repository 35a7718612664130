#pragma once

#include "record/SushiResult.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class CustomerSpawner;
class Dish;
class Graph;
class IRewardedVideo;
class NumberText;

/// The evening's result screen: served and lost guests, revenue, the chart of the last
/// seven evenings, the best seller and the runners-up; collects the gold plainly or,
/// after a rewarded video, multiplied. The game stands still while it is open. One per
/// process at a time.
class SushiResultView : public engine::Behaviour {
 public:
  /// A dish shown on the screen: its icon and name.
  struct DishWidget {
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _name;
    /// Shows `dish`, or clears the widget for null.
    void Show(const Dish* dish) const;
  };
  /// The ad placement of the multiplied collect.
  static constexpr const char* kPlacement = "MultiplySushiReward";

  /// Records an evening in the player record (the oldest beyond seven dropped) and saves.
  static void SetResult(engine::DateTime date, std::vector<std::int32_t> served, std::int32_t lostCount,
                        std::int32_t revenue);
  /// Draws the live screen, if there is one.
  static void Show();
  static SushiResultView* Instance() { return _instance.Get(); }

  /// false collects plainly; true offers the video for the multiplied collect.
  void Claim(bool ad);
  /// The multiplier the video offers now: 3 until one was watched, then 2.
  static std::int32_t OfferedMultiplier();

  void Awake() override;
  void OnDestroy() override;

  engine::Ref<CustomerSpawner> _spawner;
  /// The panel, hidden until shown.
  engine::Ref<engine::GameObject> _parent;
  /// The screen's own canvas, if it has one: on only while the panel shows, so the
  /// pointer's hit test of every frame does not walk a hidden screen.
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<NumberText> _servedCount;
  engine::Ref<NumberText> _lostCount;
  engine::Ref<NumberText> _profitText;
  engine::Ref<NumberText> _levelText;
  engine::Ref<NumberText> _totalSoldText;
  engine::Ref<NumberText> _moneyText;
  engine::Ref<engine::Text> _multiplierText;
  DishWidget _mostSoldFish;
  std::vector<DishWidget> _otherCandidates;
  engine::Ref<Graph> _graph;
  engine::Ref<engine::Image> _profitArrow;
  /// Its fill shows the time left for the video offer.
  engine::Ref<engine::Image> _timerButton;
  engine::Ref<engine::Button> _getMoneyButton;
  /// The plain collect.
  engine::Ref<engine::Button> _collectButton;
  /// The ad service; not owned, must outlive the screen.
  IRewardedVideo* _rewardedVideo = nullptr;
  /// The translated "today" of the chart's last bar.
  std::string _todayText = "today";

 private:
  void Render();
  void Close();

  inline static engine::Ref<SushiResultView> _instance;
  engine::Tween _timer;
  /// Held from showing until the panel has closed.
  engine::PauseRequest _pause;
  bool _claimed = false;
};

}  // namespace game
