#pragma once

#include "bar/Dish.h"
#include "bar/Ingredient.h"
#include "economy/EquipmentCatalogue.h"
#include "engine/data/DataNode.h"
#include "engine/data/DataTables.h"
#include "engine/data/IdIndex.h"
#include "quests/QuestLibrary.h"
#include "rewards/SkinsData.h"

namespace game {

/// What the quest library refers to in the other catalogues.
struct QuestReferences {
  const engine::IdIndex<Ingredient>& ingredients;
  const engine::IdIndex<Dish>& dishes;
  const EquipmentCatalogue& equipment;
  const SkinsData& hats;
};

/// The quest library of data/quests.json:
/// { "lists": [ { "kind": "SequenceQuestList", "name": ..., "quests": [...] },
///              { "kind": "DailyQuestList", "name": ..., "patterns": [[keys], ...],
///                "defaultQuests": [...], "rareQuests": [...], "epicQuests": [...], "chests": [...] } ],
///   "mainQuest": <list name>, "dailyQuests": <list name> }.
/// A quest is { "kind": <class name>, "key": <unique in the file>, "targetProgress": n, ... }
/// plus its kind's fields; patterns name pool quests by key.
QuestLibrary LoadQuestLibrary(const engine::DataNode& root, const engine::DataTables& tables, const QuestReferences& refs);

}  // namespace game
