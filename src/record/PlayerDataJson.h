#pragma once

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "record/PlayerData.h"

namespace game {

// The stored JSON form of the player record and of every record inside it: the member
// names below are the save format, written in declaration order. Use them through
// engine::ToJson / engine::FromJson or the writer's Write and the reader's ReadValue.

void WriteJson(engine::JsonWriter& writer, const PlayerData& data);
void ReadJson(const engine::JsonValue& object, PlayerData& data);

void WriteJson(engine::JsonWriter& writer, const AchievementsData& data);
void ReadJson(const engine::JsonValue& object, AchievementsData& data);

void WriteJson(engine::JsonWriter& writer, const DailyRewardData& data);
void ReadJson(const engine::JsonValue& object, DailyRewardData& data);

void WriteJson(engine::JsonWriter& writer, const Chest& chest);
void ReadJson(const engine::JsonValue& object, Chest& chest);

void WriteJson(engine::JsonWriter& writer, const SushiResult& result);
void ReadJson(const engine::JsonValue& object, SushiResult& result);

void WriteJson(engine::JsonWriter& writer, const IngredientStorageData& data);
void ReadJson(const engine::JsonValue& object, IngredientStorageData& data);

void WriteJson(engine::JsonWriter& writer, const DishStorageData& data);
void ReadJson(const engine::JsonValue& object, DishStorageData& data);

}  // namespace game
