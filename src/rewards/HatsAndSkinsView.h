#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/HatInfo.h"
#include "rewards/HatView.h"

#include <vector>

namespace game {

/// The order of the hat screen: gifts, owned achievement hats, owned chest hats, then
/// the locked achievement and chest hats; others by id.
int HatSortKey(const HatInfo& hat, bool unlocked);

/// The hat screen: a grid of every hat, a preview on the character, how to get the
/// shown hat, and the wear button. Its object stays inactive until opened, so it is
/// "created" on the first opening (the achievement check runs then); staying on it
/// for 25 minutes grants a hat. Pauses the game while open.
class HatsAndSkinsView : public engine::Behaviour {
 public:
  /// Real seconds on the open screen that unlock the stay hat.
  static constexpr double kStaySeconds = 1500.0;
  /// The hat the stay grants.
  static constexpr int kStayHat = 73;
  /// The gift of the get button.
  static constexpr int kGiftHat = 11;

  /// The grid's content, the template of its tiles, and the controls.
  engine::Ref<engine::Transform> _content;
  engine::Prefab<HatView> _tile;
  engine::Ref<engine::Text> _description;
  engine::Ref<engine::Button> _selectButton;
  engine::Ref<engine::GameObject> _getButton;
  /// Raised with the previewed hat, and with the hat put on.
  engine::Event<int> _onHatShown;
  engine::Event<int> _onHatChanged;

  /// Shows the screen with the worn hat previewed.
  void Open();
  /// Previews hat `id` (a tile tapped).
  void ShowHat(int id);
  /// Wears the previewed hat (the select button).
  void SelectShowingHat();
  /// The get button: the gift hat, for the gift only.
  void GetButton();
  /// Unlocks `id` as a hat chest shown at once.
  void UnlockHat(int id);
  /// Puts the worn hat back on every character after a preview and closes the screen.
  void Exit();

  /// Tile ids in their order on the screen.
  std::vector<int> TileOrder() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Render();
  void UpdateButtons();

  int _showingHat = 0;
  std::vector<engine::Ref<HatView>> _tiles;
  double _stayed = 0.0;
  engine::PauseRequest _pause;
};

}  // namespace game
