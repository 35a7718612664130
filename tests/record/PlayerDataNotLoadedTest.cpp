/*
 * Removes the player record from under a working food fixture, then reads and changes ingredients,
 * dishes, money and the save state. Reads have to fall back to default values, changes have to
 * vanish, and the log has to show a single error for the lot.
 */
#include "bar/DishCatalogue.h"
#include "bar/FoodFixture.h"
#include "bar/IngredientStorage.h"
#include "economy/PlayerMoney.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using game::IngredientStorage;
using game::PlayerData;

class PlayerDataNotLoadedTest : public test::FoodTest {};

// Before the load every subsystem reads a new player's values and drops its changes,
// with one error in the log; none of them throws or dereferences the missing record.
TEST_F(PlayerDataNotLoadedTest, ReadsGiveNewPlayerValuesAndChangesAreDropped) {
  // Fetched while the record is still there; the reset below takes away the record but leaves the
  // catalogue running.
  game::DishCatalogue& dishes = *game::DishCatalogue::Instance();
  PlayerData::Instance.reset();

  IngredientStorage::AddIngredientAmount(*tuna, 3);
  EXPECT_EQ(IngredientStorage::GetIngredientData(*tuna).Amount, 0);
  EXPECT_FALSE(IngredientStorage::TryTakeIngredients(*sashimi, 1));
  // This is a copy. Changing it does nothing until Set(), which drops it, so the level still reads
  // 0.
  game::DishStorageData levelled = dishes[*sashimi];
  levelled.Level = 3;
  dishes.Set(*sashimi, levelled);
  EXPECT_EQ(dishes[*sashimi].Level, 0);
  EXPECT_EQ(dishes[*noriWrap].Unlocked, false) << "the catalogue's flag, as for a new player";
  EXPECT_FALSE(dishes.GetDiscovered(*sashimi));
  EXPECT_TRUE(dishes.GetDiscovered(*tea)) << "an empty recipe needs nothing";
  game::PlayerMoney::AddMoney(game::Currency::Gold, 10, true);
  // A refused save also leaves no mark behind for a later flush.
  EXPECT_FALSE(game::PlayerDataSaver::Save());
  EXPECT_FALSE(game::PlayerDataSaver::Pending());

  const auto lines = log().Lines();
  // Many calls above met the missing record, so a count of 1 shows that repeats are held back.
  const auto reported = std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& line) {
    return line.level == engine::LogLevel::Error && line.text.find("the player record is not loaded") != std::string::npos;
  });
  EXPECT_EQ(reported, 1) << "one error per run, not one per call";
}

}  // namespace
