#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class NumberText;

/// The scene's painter of price labels: remembers the balance it was last given and
/// paints every registered label NotAvailable when its value exceeds that balance.
/// One per scene; the static calls do nothing while the scene has none.
class NumberPanelsManager : public engine::Behaviour {
 public:
  /// The live manager of the current scene, or nullptr.
  static NumberPanelsManager* Instance();

  /// Registers a label to repaint on every balance change.
  static void AddText(NumberText& label);
  static void RemoveText(NumberText& label);
  /// Paints one label against the remembered balance.
  static void Repaint(NumberText& label);
  /// The remembered balance; 0 without a manager.
  static int LastAmount();

  /// Remembers `amount` and repaints every registered label. Bind it to the wallet's
  /// balance event of the currency the scene's prices are in.
  void UpadateText(int amount);

  void Awake() override;
  void OnDestroy() override;

 private:
  void Paint(NumberText& label) const;

  std::vector<engine::Ref<NumberText>> _texts;
  int _lastAmount = 0;
};

}  // namespace game
