/*
 * Turns the quest data into a library that owns its lists, checking each entry as it is read and
 * reporting a problem at the node that holds it. LoadQuestLibrary passes one Reader through the
 * lists in file order; the Reader picks a row of the kind table by class name, lets it build the
 * quest, then fills in the fields shared by all kinds. It also records quests by key, which is how
 * daily patterns find quests already read into the pools. The main and daily lists are looked up
 * by name last, once every list exists.
 */
#include "quests/QuestLibraryLoader.h"

#include "engine/data/TranslationKeys.h"
#include "quests/BringFoodQuest.h"
#include "quests/BringIngredientQuest.h"
#include "quests/CratesQuest.h"
#include "quests/DivesQuest.h"
#include "quests/SubmarineQuest.h"
#include "quests/UpgradeQuest.h"
#include "quests/WasabiBoardQuest.h"
#include "rewards/ChestTemplateLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace game {

namespace {

// The only statuses data may give as a default. A quest therefore cannot be authored as already
// active or completed, states that are reached by starting and finishing it.
constexpr std::array<engine::EnumName<QuestStatus>, 2> kDefaultStatusNames{{
    {"Locked", QuestStatus::Locked},
    {"Available", QuestStatus::Available},
}};

// A target of at least 1 also keeps the progress bar's maximum above zero.
constexpr engine::ValueRange<int> kTarget{1, 1000000};

using KindReader = std::function<std::unique_ptr<Quest>(const engine::DataNode&, const engine::DataTables&,
                                                        const QuestReferences&)>;

// One entry per quest kind: how to read its own fields and the fixed translation keys
// its texts are built from.
struct Kind {
  // Matched exactly against the entry's "kind" text.
  std::string_view name;
  // Required in the translation tables whenever a quest of this kind is read, so a missing text
  // shows up at load and not when the quest is displayed. Empty when the kind has no fixed keys.
  std::vector<std::string_view> fixedKeys;
  // Builds the quest with its own fields only; ReadQuest fills in the shared ones afterwards.
  KindReader read;
};

// The highest level a stat can be bought up to: the first level whose price is -1.
std::optional<int> MaxLevel(const EquipmentCatalogue& equipment, EquipmentType type) {
  // A price row for this very stat wins over the default row. The index of the first -1 is the
  // number of levels that can be bought: prices {100, 200, -1} give 2. A row without -1 gives no
  // limit, and the caller then skips its check.
  const auto own = std::find_if(equipment._specificCost.begin(), equipment._specificCost.end(),
                                [&](const EquipmentCost& cost) { return cost.Type == type; });
  const EquipmentCost& cost = own != equipment._specificCost.end() ? *own : equipment._defaultCost;
  const auto locked = std::find(cost.SpecificCost.begin(), cost.SpecificCost.end(), -1);
  if (locked == cost.SpecificCost.end()) return std::nullopt;
  return static_cast<int>(locked - cost.SpecificCost.begin());
}

// Shared by the kinds whose only extra field is a picture. T needs an `_image` member that accepts
// what the sprite table returns.
template <class T>
std::unique_ptr<T> WithImage(const engine::DataNode& entry, const engine::DataTables& tables) {
  auto quest = std::make_unique<T>();
  quest->_image = tables.sprites.Read(entry, "image");
  return quest;
}

// The table is built on the first call and shared by later ones. To add a kind, add a row here:
// the lookup and the list of expected names in the error message both come from this table.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds{
      {"BringFoodQuest", {"bring_food_quest"},
       [](const engine::DataNode& entry, const engine::DataTables&, const QuestReferences& refs) {
         auto quest = std::make_unique<BringFoodQuest>();
         // The quest keeps a pointer to the resolved dish and no copy, so the dish must outlive
         // the quest. The ingredient quest below does the same.
         quest->_dishToBring = &refs.dishes.Resolve(entry, "dishToBring");
         quest->_onlyQuestCustomers = entry.Optional<bool>("onlyQuestCustomers", false);
         return std::unique_ptr<Quest>(std::move(quest));
       }},
      {"BringIngredientQuest", {"bring_ingredient_quest"},
       [](const engine::DataNode& entry, const engine::DataTables&, const QuestReferences& refs) {
         auto quest = std::make_unique<BringIngredientQuest>();
         quest->_ingredientToBring = &refs.ingredients.Resolve(entry, "ingredientToBring");
         return std::unique_ptr<Quest>(std::move(quest));
       }},
      {"CratesQuest", {"crates_quest"},
       [](const engine::DataNode& entry, const engine::DataTables& tables, const QuestReferences&) {
         return std::unique_ptr<Quest>(WithImage<CratesQuest>(entry, tables));
       }},
      {"DivesQuest", {"dives_quest"},
       [](const engine::DataNode& entry, const engine::DataTables& tables, const QuestReferences&) {
         return std::unique_ptr<Quest>(WithImage<DivesQuest>(entry, tables));
       }},
      {"SubmarineQuest", {"submarine_quest"},
       [](const engine::DataNode& entry, const engine::DataTables& tables, const QuestReferences&) {
         return std::unique_ptr<Quest>(WithImage<SubmarineQuest>(entry, tables));
       }},
      {"UpgradeQuest", {},
       [](const engine::DataNode& entry, const engine::DataTables&, const QuestReferences& refs) {
         auto quest = std::make_unique<UpgradeQuest>();
         quest->_equipmentToUpgrade = entry.RequiredEnum<EquipmentType>("equipmentToUpgrade", kEquipmentTypeNames);
         // The target of this kind is a level to reach, so it is checked against the price table.
         // With prices {100, 200, -1}, a target of 2 passes and 3 is refused, since no purchase
         // could complete it.
         const auto maxLevel = MaxLevel(refs.equipment, quest->_equipmentToUpgrade);
         // Read here only for the comparison; ReadQuest reads the field again, checks its general
         // range and stores it.
         const int target = entry.Required<int>("targetProgress");
         if (maxLevel && target > *maxLevel) {
           entry.FailAt("targetProgress", fmt::format("level {} cannot be bought (the price table stops at {})", target, *maxLevel));
         }
         return std::unique_ptr<Quest>(std::move(quest));
       }},
      {"WasabiBoardQuest", {"find_board_in_chest", "rub_wasabi_on_board", "wasabi_quest_completed"},
       [](const engine::DataNode& entry, const engine::DataTables& tables, const QuestReferences&) {
         auto quest = std::make_unique<WasabiBoardQuest>();
         quest->_chestSprite = tables.sprites.Read(entry, "chestSprite");
         quest->_wasabiSprite = tables.sprites.Read(entry, "wasabiSprite");
         quest->_boardImage = tables.sprites.Read(entry, "boardImage");
         // Its progress only ever reaches 1 (board found) and 2 (board rubbed).
         entry.Required<int>("targetProgress", {1, 2});
         return std::unique_ptr<Quest>(std::move(quest));
       }},
  };
  return kinds;
}

// Reads quests and remembers them by key. One object serves the whole file, which makes keys
// unique across lists and not just within one. It stores references to the tables and catalogues,
// so it must not outlive them.
class Reader {
 public:
  Reader(const engine::DataTables& tables, const QuestReferences& refs) : _tables(tables), _refs(refs) {}

  std::unique_ptr<Quest> ReadQuest(const engine::DataNode& entry) {
    const engine::DataNode kindNode = entry.Child("kind");
    const std::string kindName = kindNode.Value<std::string>();
    const auto& kinds = Kinds();
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.name == kindName; });
    // The code below uses `kind` without another test, so it relies on Fail not returning.
    if (kind == kinds.end()) {
      std::vector<std::string_view> names;
      for (const Kind& k : kinds) names.push_back(k.name);
      kindNode.Fail(fmt::format("unknown quest kind \"{}\" (expected one of {})", kindName, fmt::join(names, ", ")));
    }
    for (std::string_view key : kind->fixedKeys) _tables.texts.Require(kindNode, key);

    // The kind's reader runs before the shared fields are set, so it cannot rely on
    // `_targetProgress` or the name being filled in yet.
    std::unique_ptr<Quest> quest = kind->read(entry, _tables, _refs);
    quest->_name = entry.Optional<std::string>("name", "");
    quest->_description = entry.Optional<std::string>("description", "");
    // The description doubles as a translation key, so it must exist in the texts. An empty one is
    // allowed, because the quest then falls back to its name.
    if (!quest->_description.empty()) _tables.texts.Require(entry.Child("description"), quest->_description);
    quest->_targetProgress = entry.Required<int>("targetProgress", kTarget);
    quest->_startNextOnFinish = entry.Optional<bool>("startNextOnFinish", false);
    quest->_defaultStats = entry.OptionalEnum<QuestStatus>("defaultStats", QuestStatus::Locked, kDefaultStatusNames);

    const engine::DataNode keyNode = entry.Child("key");
    std::string key = keyNode.Value<std::string>();
    if (key.empty()) keyNode.Fail("empty key");
    // The map stores a plain pointer to the quest, which stays valid when the owning unique_ptr is
    // moved into its pool. If the key is taken, `found` is the earlier entry, so the message can
    // tell where it was first used.
    const auto [found, added] = _byKey.try_emplace(std::move(key), Keyed{quest.get(), entry.Path()});
    if (!added) keyNode.Fail(fmt::format("duplicate quest key \"{}\" (already used at {})", found->first, found->second.path));
    return quest;
  }

  std::vector<std::unique_ptr<Quest>> ReadQuests(const engine::DataNode& list, std::string_view field) {
    std::vector<std::unique_ptr<Quest>> quests;
    for (const engine::DataNode& entry : list.Array(field)) quests.push_back(ReadQuest(entry));
    // An empty list or pool is refused; for the daily list this holds for each of the three pools
    // separately.
    if (quests.empty()) list.FailAt(field, "at least one quest is needed");
    return quests;
  }

  // Searches all quests read so far, including those of earlier lists. A caller that wants quests
  // of one list must check ownership itself.
  Quest* Find(const std::string& key) const {
    const auto found = _byKey.find(key);
    return found == _byKey.end() ? nullptr : found->second.quest;
  }

 private:
  struct Keyed {
    Quest* quest;
    std::string path;
  };

  const engine::DataTables& _tables;
  const QuestReferences& _refs;
  std::map<std::string, Keyed> _byKey;
};

bool Owns(const std::vector<std::unique_ptr<Quest>>& pool, const Quest* quest) {
  return std::any_of(pool.begin(), pool.end(), [&](const auto& owned) { return owned.get() == quest; });
}

// The pools are read before the patterns, because a pattern names its quests by key and the Reader
// knows only keys it has already read. The chests also come first, since their number limits the
// size of a pattern.
std::unique_ptr<DailyQuestList> ReadDailyList(const engine::DataNode& entry, Reader& reader, const QuestReferences& refs) {
  auto list = std::make_unique<DailyQuestList>();
  list->_defaultQuests = reader.ReadQuests(entry, "defaultQuests");
  list->_rareQuests = reader.ReadQuests(entry, "rareQuests");
  list->_epicQuests = reader.ReadQuests(entry, "epicQuests");
  for (const engine::DataNode& chest : entry.Array("chests")) {
    list->_chests.push_back(LoadChestTemplate(chest, refs.ingredients, refs.hats));
  }
  // A random day starts one quest of each pool, and each slot needs a chest.
  if (list->_chests.size() < 3) entry.FailAt("chests", "at least three chest templates are needed (one per random daily slot)");

  for (const engine::DataNode& patternNode : entry.Array("patterns")) {
    DailyQuestList::Pattern pattern;
    for (const engine::DataNode& keyNode : patternNode.Elements()) {
      const std::string key = keyNode.Value<std::string>();
      Quest* quest = reader.Find(key);
      // A key can be known and still belong to another list. Owns compares addresses, so only
      // quests held by this list's three pools are accepted.
      const bool inPools = quest != nullptr && (Owns(list->_defaultQuests, quest) || Owns(list->_rareQuests, quest) ||
                                                Owns(list->_epicQuests, quest));
      if (!inPools) keyNode.Fail(fmt::format("no quest \"{}\" in the pools of this list", key));
      // Repeats are refused because each entry of a pattern stands for a separate quest in its own
      // slot.
      if (std::find(pattern.Quests.begin(), pattern.Quests.end(), quest) != pattern.Quests.end()) {
        keyNode.Fail(fmt::format("quest \"{}\" is already in this pattern", key));
      }
      pattern.Quests.push_back(quest);
    }
    if (pattern.Quests.empty()) patternNode.Fail("a pattern starts at least one quest");
    // Each quest of a pattern needs its own chest template: with three templates, a pattern of
    // three quests passes and one of four is refused.
    if (pattern.Quests.size() > list->_chests.size()) {
      patternNode.Fail(fmt::format("{} quests but only {} chest templates", pattern.Quests.size(), list->_chests.size()));
    }
    list->_patterns.push_back(std::move(pattern));
  }
  return list;
}

}  // namespace

QuestLibrary LoadQuestLibrary(const engine::DataNode& root, const engine::DataTables& tables, const QuestReferences& refs) {
  Reader reader(tables, refs);
  std::vector<std::unique_ptr<QuestList>> lists;
  for (const engine::DataNode& entry : root.Array("lists")) {
    const engine::DataNode kindNode = entry.Child("kind");
    const std::string kind = kindNode.Value<std::string>();
    // Each branch below either fills this pointer or fails, so the code after them can use it
    // without a null test.
    std::unique_ptr<QuestList> list;
    if (kind == "SequenceQuestList") {
      auto sequence = std::make_unique<SequenceQuestList>();
      sequence->_quests = reader.ReadQuests(entry, "quests");
      list = std::move(sequence);
    } else if (kind == "DailyQuestList") {
      list = ReadDailyList(entry, reader, refs);
    } else {
      kindNode.Fail(fmt::format("unknown list kind \"{}\" (expected one of SequenceQuestList, DailyQuestList)", kind));
    }
    list->_name = entry.Required<std::string>("name");
    if (list->_name.empty()) entry.FailAt("name", "empty name");
    // The list is not in `lists` yet, so it cannot match itself.
    const bool repeated = std::any_of(lists.begin(), lists.end(), [&](const auto& other) { return other->_name == list->_name; });
    // The name keys the list's statuses in the player record.
    if (repeated) entry.FailAt("name", fmt::format("a second list named \"{}\"", list->_name));
    lists.push_back(std::move(list));
  }

  // Finds a list by the name stored in a root field. The node is returned with it, so that a list
  // of the wrong type is reported at the field that named it.
  const auto named = [&](std::string_view field) {
    const engine::DataNode node = root.Child(field);
    const std::string name = node.Value<std::string>();
    const auto found = std::find_if(lists.begin(), lists.end(), [&](const auto& list) { return list->_name == name; });
    if (found == lists.end()) node.Fail(fmt::format("no quest list named \"{}\"", name));
    return std::pair{found->get(), node};
  };
  const auto [main, mainNode] = named("mainQuest");
  // The name lookup accepts either kind of list, so the type is checked here: naming the daily
  // list as "mainQuest" gives null and fails.
  auto* sequence = dynamic_cast<SequenceQuestList*>(main);
  if (sequence == nullptr) mainNode.Fail("the main quest line is a SequenceQuestList");
  const auto [daily, dailyNode] = named("dailyQuests");
  auto* dailyList = dynamic_cast<DailyQuestList*>(daily);
  if (dailyList == nullptr) dailyNode.Fail("the daily quests are a DailyQuestList");
  // Moving the vector moves only the owning pointers and not the lists, so `sequence` and
  // `dailyList` still point to the right objects.
  return QuestLibrary(std::move(lists), sequence, dailyList);
}

}  // namespace game
