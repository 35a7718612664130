#pragma once

#include "bar/BarCustomer.h"
#include "bar/CustomerSpawnerPreset.h"
#include "bar/QuestCustomer.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Sequence.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Task;
}

namespace game {

class BarInterractionPlaces;
class Cook;
class Dish;
class DishStorage;
class PlayerInteraction;
class PlayerMoney;
class Quest;

/// Runs one evening of the bar: opens it (after a countdown or the held start button),
/// sends guests in on the current preset's timetable, counts them, shows the result when
/// the last one has left, and once the result is collected credits the gold, moves the
/// clock on and returns to the boat. One per bar scene.
class CustomerSpawner : public engine::Behaviour {
 public:
  struct CounterEvents {
    engine::Event<std::int32_t> _onCustomersChange;
    engine::Event<std::int32_t> _onCustomersOutOfTime;
    engine::Event<std::int32_t> _onCustomersServed;
    engine::Event<std::int32_t> _onCustomersRevenue;
  };
  /// A quest guest's template with the quests it comes for.
  struct QuestCustomerTemplate {
    std::vector<const Quest*> _questsToCome;
    engine::Prefab<QuestCustomer> _prefab;
  };
  /// What the evening asks of the layers above the bar (the clock, scene travel, the
  /// quest registry); the scene fills them in. Unset hooks are skipped.
  struct Hooks {
    /// The in-game date of the evening.
    std::function<engine::DateTime()> gameDate;
    /// Advances the clock one phase (the evening's end).
    std::function<void()> iterateTime;
    /// Loads the boat scene with its arrival.
    std::function<void()> loadBoat;
    /// Whether a quest is active now.
    std::function<bool(const Quest&)> isQuestActive;
    /// The evening of a player still in the tutorial has ended.
    std::function<void()> tutorialEveningEnded;
  };
  /// The preference counting the evenings ever opened.
  static constexpr std::string_view kBarOpenCountKey = "bar_open_count";

  inline static engine::StaticEvent<const Dish&> OnCustomerGotFood;
  /// Raised with the guest and the ordinary guests present.
  inline static engine::StaticEvent<BarCustomer&, std::int32_t> OnCustomerSpawned;
  inline static engine::StaticEvent<BarCustomer&, std::int32_t> OnCustomerLeft;

  /// Opens after a 5 s countdown, unless no evening was ever opened (the held button
  /// or the tutorial opens the first one).
  void StartDefault();
  /// Raises `_onCountdownStart`, waits `seconds` (whole milliseconds, real time), then StartSpawn().
  void StartWithDelay(float seconds);
  /// Opens the evening; nothing while it plays or while the menu is empty.
  void StartSpawn();
  /// One ordinary guest ordering from the menu.
  BarCustomer* SpawnCustomer(float leaveTime);
  /// A guest from `prefab` on a free seat; null when every seat is taken.
  BarCustomer* SpawnCustomer(const engine::Prefab<BarCustomer>& prefab, BarCustomer::DishSource getDish,
                             float leaveTime, bool waitForWalking);
  /// A quest guest ordering its quest's dish, without time limit.
  QuestCustomer* SpawnQuestCustomer(const QuestCustomerTemplate& questCustomer, bool waitForWalking);
  /// Seats the quest guests of the quests already active.
  void SpawnQuestCustomers();
  /// The dish for an ordinary guest (raising `_onDishOrdered`), or null.
  const Dish* GetDish();
  /// The player's carried dish changed: tells every guest.
  void OnDishChange(const Dish* dish);
  /// A quest started: its quest guests come at the end of this evening.
  void OnQuestStarted(const Quest& quest);
  /// The result was collected with `profitMultiplier`: ends the evening.
  void End(float profitMultiplier);

  /// The timetable of this evening: the preset at min(evenings opened, presets − 1).
  const CustomerSpawnerPreset::Preset& CurrentPreset() const;
  /// Seconds from opening to the last scheduled arrival.
  float EventTime() const { return CurrentPreset().TotalTime(); }
  bool EventPlaying() const { return _eventPlaying; }
  bool CanEnd() const { return _canEnd; }
  void SetCanEnd(bool value) { _canEnd = value; }
  bool AutomaticSpawn() const { return _automaticSpawn; }
  void SetAutomaticSpawn(bool value) { _automaticSpawn = value; }
  std::int32_t BarOpenCount() const { return _barOpenCount; }
  std::int32_t CustomersCount() const { return _customersCount; }
  std::int32_t CustomersServed() const { return _customersServed; }
  std::int32_t CustomersOutOfTime() const { return _customersOutOfTime; }
  std::int32_t Revenue() const { return _revenue; }
  /// The result was collected: the evening is closing and no other opens in this scene.
  bool Ended() const { return _ending; }

  void Awake() override;
  void Start() override;

  engine::Ref<BarInterractionPlaces> _places;
  engine::Ref<DishStorage> _dishStorage;
  engine::Ref<Cook> _cook;
  engine::Ref<PlayerInteraction> _playerInteractions;
  engine::Ref<PlayerMoney> _playerMoney;
  engine::Ref<engine::GameObject> _hud;
  /// Catalogue data, not owned.
  const CustomerSpawnerPreset* _preset = nullptr;
  engine::Prefab<BarCustomer> _customerPrefab;
  std::vector<QuestCustomerTemplate> _questCustomers;
  bool _startOnStart = true;
  bool _automaticSpawn = true;
  Hooks _hooks;

  engine::Event<> _onCountdownStart;
  engine::Event<> _onEventStart;
  engine::Event<> _onEventEnded;
  engine::Event<const Dish&> _onDishOrdered;
  CounterEvents _counterEvents;

 private:
  void Track(BarCustomer& customer);
  void OnCustomerServed(BarCustomer& customer);
  void OnCustomerOutOfTime();
  void RemoveCustomer(BarCustomer& customer);
  engine::Task<void> DelayedStart(int milliseconds);
  engine::Task<void> ShowResults();
  engine::Task<void> EndEvent(float profitMultiplier);
  void SaveAchievement(bool served);

  bool _eventPlaying = false;
  bool _canEnd = false;
  bool _ending = false;
  std::int32_t _customersCount = 0;
  std::int32_t _customersServed = 0;
  std::int32_t _customersOutOfTime = 0;
  std::int32_t _revenue = 0;
  std::vector<const Dish*> _servedDish;
  std::int32_t _barOpenCount = 0;
  const Dish* _playersDish = nullptr;
  engine::Event<const Dish*> _onDishChange;
  std::map<const BarCustomer*, engine::Subscription> _dishListeners;
  std::vector<engine::Ref<QuestCustomer>> _spawnedQuestCustomers;
  std::vector<const QuestCustomerTemplate*> _customersToCome;
  engine::Sequence _spawnerSequence;
};

}  // namespace game
