#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "rewards/SkinsData.h"

namespace game {

/// Hat ownership and selection over the player record. A scene component carrying the
/// catalogue: the first one to start publishes it process-wide, later ones destroy
/// their own object. The static operations need PlayerData::Instance.
class SkinsSystem : public engine::Behaviour {
 public:
  /// The catalogue; set by the scene, must outlive the process-wide publication.
  const SkinsData* _data = nullptr;

  /// Raised with the hat to show on every character: a selection or a preview.
  inline static engine::StaticEvent<int> OnHatSelect;

  /// The published catalogue, or null.
  static const SkinsData* Data();
  /// Publishes a catalogue without a scene component (boot, tests).
  static void SetData(const SkinsData* data);

  /// True for hat 0, false for negative ids, else the stored flag (false past its end).
  static bool GetHatUnlocked(int id);
  /// Marks the hat owned and saves; ignored for hat 0 and ids outside the catalogue.
  static void UnlockHat(int id);
  /// Wears an owned hat: stores it, saves, raises OnHatSelect. A locked hat does nothing.
  static void SelectHat(int id);
  /// Shows the hat on every character without storing anything (a preview).
  static void ShowHat(int id);
  /// The worn hat's id.
  static int CurrentHat();
  /// Number of owned hats (hat 0 included).
  static int UnlockedCount();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
