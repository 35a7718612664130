#pragma once

#include "dive/FishingResult.h"
#include "dive/InventoryFish.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

/// The panel with the last dive's result, shown at the start of the scene after the
/// dive (the boat or the bar). The result itself is process-wide: the dive records it
/// on its way out, the next scene's view shows it once. Holds a pause request while open.
class FishingResultView : public engine::Behaviour {
 public:
  /// Records the dive that is being left (after its catch went into the stock): builds
  /// the result, which updates and saves the player record, and marks it for the next
  /// scene. `caughtFish` is the bag as it was before it was emptied.
  static void SetResult(float depth, const std::vector<const Ingredient*>& caughtFish);
  /// The last recorded result.
  static const FishingResult& Result();
  /// A recorded result waits for the next scene's view.
  static bool ShowOnNextStart();

  /// One catch row: rendered with the ingredient, its amount label showing the count.
  engine::Prefab<InventoryFish> _fishAmountPrefab;
  /// One discovered dish: an image that gets the dish's icon.
  engine::Prefab<engine::Image> _dishIconPrefab;
  engine::Ref<engine::Text> _depthText;
  /// Shown for a new depth record.
  engine::Ref<engine::GameObject> _bestText;
  /// The panel shown and hidden.
  engine::Ref<engine::GameObject> _parrent;
  engine::Ref<engine::Transform> _fishCaughtParrent;
  engine::Ref<engine::GameObject> _fishCaughtEmpty;
  engine::Ref<engine::Transform> _sushiOpenedParrent;
  engine::Ref<engine::GameObject> _sushiOpenedEmpty;

  /// Fills the panel with `result` and shows it.
  void Render(const FishingResult& result);
  /// Hides the panel (bound to its button).
  void Close();
  bool IsShown() const { return _parrent && _parrent->activeSelf(); }

  void Start() override;
  void OnDisable() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> _rows;
  engine::PauseRequest _pause;
};

}  // namespace game
