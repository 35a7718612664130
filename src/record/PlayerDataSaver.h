#pragma once

#include <string_view>

namespace game {

/// Writes the player record to the preference store.
class PlayerDataSaver {
 public:
  /// The preference key of the record's JSON text.
  static constexpr std::string_view kSaveKey = "PlayerDataSave";

  /// Serializes PlayerData::Instance, stores the text under kSaveKey and flushes the
  /// store, synchronously (main thread). False, with the error logged, when there is no
  /// record yet or the flush failed; a failed flush is retried by the next save and
  /// shown through engine::PlayerPrefs::LastSaveFailed().
  static bool Save();
};

}  // namespace game
