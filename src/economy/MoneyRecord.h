#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// The wallet's view of the player record: balances under "<Currency>Amount" in
/// PlayerData::Money. Main thread only.
class MoneyRecord {
 public:
  /// The stored balance, if the record has one.
  static std::optional<std::int32_t> Read(const std::string& key);
  /// Stores the balance in the record; with `save` the record is saved at once.
  static void Write(const std::string& key, std::int32_t amount, bool save);
  /// The old storage format kept each balance in its own preference key; moves it into
  /// the record (without saving) and deletes the key. Nothing when the key is absent.
  static std::optional<std::int32_t> MigrateOldKey(const std::string& key, std::int32_t defaultAmount);
};

}  // namespace game
