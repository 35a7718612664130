#include "economy/MoneyRecord.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <map>

namespace game {

namespace {

std::map<std::string, std::int32_t>* Money() {
  PlayerData* data = PlayerData::Loaded("PlayerMoney");
  if (!data) return nullptr;
  if (!data->Money) data->Money.emplace();
  return &*data->Money;
}

}  // namespace

std::optional<std::int32_t> MoneyRecord::Read(const std::string& key) {
  const auto* money = Money();
  if (!money) return std::nullopt;
  const auto found = money->find(key);
  if (found == money->end()) return std::nullopt;
  return found->second;
}

void MoneyRecord::Write(const std::string& key, std::int32_t amount, bool save) {
  auto* money = Money();
  if (!money) {
    // The loader installs the record before any wallet starts; a balance changed before
    // that cannot be kept, and saying so beats failing later with a mystery.
    engine::Log::Error("the wallet changed {} before the player record was loaded; not stored", key);
    return;
  }
  (*money)[key] = amount;
  if (save) PlayerDataSaver::Save();
}

std::optional<std::int32_t> MoneyRecord::MigrateOldKey(const std::string& key, std::int32_t defaultAmount) {
  if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
  const std::int32_t amount = engine::PlayerPrefs::GetInt(key, defaultAmount);
  engine::PlayerPrefs::DeleteKey(key);
  Write(key, amount, false);
  return amount;
}

}  // namespace game
