#pragma once

#include <string_view>

namespace game {

/// The one save point of the player record. Save() only marks the record changed;
/// Flush() writes it, once, with every other pending preference change (stat levels,
/// tutorial steps, ...) in one transaction. The runtime calls Flush() at the end of every
/// frame and before a scene load builds the next scene, and the app calls it when the
/// game quits, so a crash loses at most the changes of the frame it happened in.
class PlayerDataSaver {
 public:
  /// The preference key of the record's JSON text.
  static constexpr std::string_view kSaveKey = "PlayerDataSave";

  /// Marks PlayerData::Instance changed (main thread). False when there is no record
  /// yet (see PlayerData::Loaded): nothing is marked.
  static bool Save();
  /// Serializes the record under kSaveKey when it was marked since the last flush, then
  /// commits the preference store when anything waits. False when the commit failed:
  /// the changes stay pending for the next flush and engine::SaveStatus::SavesFailing()
  /// tells the screens.
  static bool Flush();
  /// True while the record is marked and not yet written.
  static bool Pending();
};

}  // namespace game
