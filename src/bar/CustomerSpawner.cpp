/*
 * Drives a bar evening from opening to the trip back to the boat. StartSpawn resets the counters
 * and queues the arrivals on a tween sequence; Track binds each spawned guest, so being served,
 * timing out and leaving flow back into the counters, the revenue and the player record. Results
 * follow once _canEnd is set and no ordinary guest is left. End then starts EndEvent, which
 * settles the money, clears the menu and brings in guests of newly started quests. Quest guests
 * are left out of _customersCount, so they do not hold the evening open.
 */
#include "bar/CustomerSpawner.h"

#include "bar/BarInterractionPlaces.h"
#include "bar/Cook.h"
#include "bar/CustomerAnimations.h"
#include "bar/Dish.h"
#include "bar/DishCatalogue.h"
#include "bar/DishStorage.h"
#include "bar/IngredientStorage.h"
#include "bar/PlayerInteraction.h"
#include "bar/SushiResultView.h"
#include "economy/PlayerMoney.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/tween/Tweens.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace game {
namespace {

// Guests an evening sends in before the wasabi board is unlocked: the cook's first
// supply is not meant to run a long evening.
constexpr std::size_t kGuestsWithoutBoard = 8;

// Without a player record the board counts as locked, so the short evening applies.
bool WasabiBoardUnlocked() { return PlayerData::Instance && PlayerData::Instance->WasabiBoardUnlocked; }

// Compares addresses, so the dish must be the catalogue's own object and not a copy. Base dishes
// count too, since Menue() joins both tables; portions left are not looked at.
bool OnMenue(const DishStorage& storage, const Dish& dish) {
  const MenueTable menue = storage.Menue();
  return std::any_of(menue.begin(), menue.end(), [&dish](const MenueEntry& entry) { return entry.dish == &dish; });
}

}  // namespace

void CustomerSpawner::Awake() { _barOpenCount = engine::PlayerPrefs::GetInt(kBarOpenCountKey, 0); }

void CustomerSpawner::Start() {
  SpawnQuestCustomers();
  if (_startOnStart && _barOpenCount > 0) StartWithDelay(5.0f);
}

const CustomerSpawnerPreset::Preset& CustomerSpawner::CurrentPreset() const {
  // The result is a reference, so the fallback has to outlive the call.
  static const CustomerSpawnerPreset::Preset kEmpty{};
  if (!_preset || _preset->_presets.empty()) return kEmpty;
  const std::size_t last = _preset->_presets.size() - 1;
  // A negative count is raised to 0 before the unsigned cast, which would otherwise make it a huge
  // index. With 3 presets, counts 0, 1, 2 and 7 pick entries 0, 1, 2 and 2.
  return _preset->_presets[std::min(static_cast<std::size_t>(std::max(_barOpenCount, 0)), last)];
}

void CustomerSpawner::StartDefault() {
  if (_barOpenCount > 0) StartWithDelay(5.0f);
}

void CustomerSpawner::StartWithDelay(float seconds) {
  _onCountdownStart();
  // Rounding gives the nearest millisecond, where a plain cast would cut a product just under a
  // whole number down by one.
  engine::RunAsync(&gameObject(), DelayedStart(static_cast<int>(std::lround(seconds * 1000.0f))));
}

engine::Task<void> CustomerSpawner::DelayedStart(int milliseconds) {
  co_await engine::Delay(milliseconds);
  // The checks in StartSpawn run after the wait, so an evening opened meanwhile or a menu emptied
  // meanwhile turns this into nothing.
  StartSpawn();
}

void CustomerSpawner::StartSpawn() {
  // The refusals come before the count is raised, so a refused opening leaves the stored evening
  // count and the counters as they were.
  if (_eventPlaying || _ending || !_dishStorage || _dishStorage->Menue().empty()) return;
  // Raised before CurrentPreset is read below, so tonight's timetable already reflects this
  // opening.
  ++_barOpenCount;
  engine::PlayerPrefs::SetInt(kBarOpenCountKey, _barOpenCount);
  engine::Analytics::ReportEvent("location_visit", {{"location", "SushiBar"}, {"count", std::to_string(_barOpenCount)}});
  _customersOutOfTime = 0;
  _customersCount = 0;
  _customersServed = 0;
  _counterEvents._onCustomersChange(0);
  _counterEvents._onCustomersServed(0);
  _counterEvents._onCustomersOutOfTime(0);
  _spawnerSequence.Kill();
  _onEventStart();
  _eventPlaying = true;
  // With automatic spawning off the evening is open, but nothing below runs: no timetable, no
  // _canEnd from a last arrival, no orders from seated quest guests.
  if (!_automaticSpawn) {
    engine::Log::Info("AutomaticSpawn is turned of");
    return;
  }

  std::vector<float> waits = CurrentPreset().Customers();
  // Only shortens the copy: 12 waits become 8, while 5 stay 5. Without the min, resize would pad a
  // short list with zero waits and send extra guests at once.
  if (!WasabiBoardUnlocked()) waits.resize(std::min(waits.size(), kGuestsWithoutBoard));
  _spawnerSequence = engine::Tweens::NewSequence();
  // The callbacks hold a bare this, so the sequence must not outlive the object; the link ties the
  // two together.
  _spawnerSequence.SetLink(gameObject());
  for (std::size_t i = 0; i < waits.size(); ++i) {
    const bool last = i + 1 == waits.size();
    // Intervals queue one after another: waits of 2, 3 and 5 bring guests at 2, 5 and 10 seconds.
    _spawnerSequence.AppendInterval(waits[i]);
    _spawnerSequence.AppendCallback([this, last] {
      SpawnCustomer(-1.0f);
      if (!last) return;
      // Until now an empty bar only meant a gap between arrivals; from here on RemoveCustomer may
      // show the results.
      _canEnd = true;
      // The last guest found no seat and everyone else has gone: nobody is left to end it.
      if (_customersCount == 0) engine::RunAsync(&gameObject(), ShowResults());
    });
  }

  // Quest guests seated before the opening order now, in turn, while their dish can be made.
  for (const engine::Ref<QuestCustomer>& guest : _spawnedQuestCustomers) {
    if (!guest) continue;
    const Dish* dish = guest->GetNewDish();
    // Taking ingredients changes the stock, so it is tested last, for a dish known to be on the
    // menu. The break makes the guests behind wait as well.
    if (!dish || !OnMenue(*_dishStorage, *dish) || !IngredientStorage::TryTakeIngredients(*dish, 1)) break;
    _onDishOrdered(*dish);
  }
}

BarCustomer* CustomerSpawner::SpawnCustomer(float leaveTime) {
  // The dish source can be called long after this returns, so it holds a Ref and answers null once
  // the spawner is gone.
  engine::Ref<CustomerSpawner> self = this;
  return SpawnCustomer(
      _customerPrefab, [self]() -> const Dish* { return self ? self->GetDish() : nullptr; }, leaveTime, true);
}

BarCustomer* CustomerSpawner::SpawnCustomer(const engine::Prefab<BarCustomer>& prefab, BarCustomer::DishSource getDish,
                                            float leaveTime, bool waitForWalking) {
  if (!prefab || !_places) return nullptr;
  BarCustomer& customer = engine::Instantiate(prefab, transform().parent());
  BarInterractionPlaces::PlaceRef place;
  engine::Vector3 spawnPosition;
  BarInterractionPlaces::Line line = BarInterractionPlaces::Line::Front;
  // Seating needs an existing guest, so a full bar means destroying the new one. Nothing has
  // counted or tracked it yet.
  if (!_places->TryOccupyRandomPlace(customer, place, spawnPosition, line)) {
    engine::Destroy(customer.gameObject());
    return nullptr;
  }
  customer.transform().SetPosition(spawnPosition);
  customer.SetUp(place, std::move(getDish), leaveTime, waitForWalking);
  if (auto* animations = customer.GetComponent<CustomerAnimations>()) {
    animations->SetUp(line);
    animations->StopLeaveSlider();
  }
  // Earlier changes of the carried dish passed this guest by, so it gets the current one here;
  // later ones arrive through the listener bound in Track.
  customer.OnDishChange(_playersDish);
  if (!dynamic_cast<QuestCustomer*>(&customer)) {
    ++_customersCount;
    _counterEvents._onCustomersChange(_customersCount);
  }
  Track(customer);
  OnCustomerSpawned(customer, _customersCount);
  return &customer;
}

void CustomerSpawner::Track(BarCustomer& customer) {
  engine::Ref<CustomerSpawner> self = this;
  customer.OnLeave.Bind(self, [self](BarCustomer& guest) { self->RemoveCustomer(guest); }).Release();
  customer.OnOutOfTime.Bind(self, [self] { self->OnCustomerOutOfTime(); }).Release();
  customer.OnServed.Bind(self, [self](BarCustomer& guest) { self->OnCustomerServed(guest); }).Release();
  // This listener hangs on the spawner's own event, so its subscription is kept under the guest's
  // address until RemoveCustomer erases it.
  _dishListeners[&customer] = _onDishChange.Bind(engine::Ref<BarCustomer>(customer), &BarCustomer::OnDishChange);
}

QuestCustomer* CustomerSpawner::SpawnQuestCustomer(const QuestCustomerTemplate& questCustomer, bool waitForWalking) {
  // The template's quests must be on the guest before its dish is asked for.
  const std::vector<const Quest*> quests = questCustomer._questsToCome;
  const engine::Prefab<QuestCustomer> prefab = questCustomer._prefab;
  // The wrapper lets quest guests share the ordinary spawning path. It captures copies, so it does
  // not depend on the template staying alive.
  const engine::Prefab<BarCustomer> withQuests([prefab, quests]() -> engine::GameObject& {
    engine::GameObject& object = prefab.Build();
    if (auto* guest = object.GetComponent<QuestCustomer>()) guest->_questsToCome = quests;
    return object;
  });
  // The guest orders only after sitting down, by when the holder knows it.
  auto holder = std::make_shared<engine::Ref<QuestCustomer>>();
  // The dish source must be handed over before the guest exists, hence the shared cell filled in
  // afterwards; while it is empty the answer is null.
  BarCustomer* spawned = SpawnCustomer(
      withQuests, [holder]() -> const Dish* { return *holder ? (*holder)->GetNewDish() : nullptr; },
      BarCustomer::kNoLimit, waitForWalking);
  auto* questGuest = dynamic_cast<QuestCustomer*>(spawned);
  if (!questGuest) return nullptr;
  *holder = questGuest;
  _spawnedQuestCustomers.push_back(*holder);
  return questGuest;
}

void CustomerSpawner::SpawnQuestCustomers() {
  if (!_hooks.isQuestActive) return;
  for (const QuestCustomerTemplate& questCustomer : _questCustomers) {
    // One active quest is enough, and a template with several active ones still gives a single
    // guest.
    const bool active = std::any_of(questCustomer._questsToCome.begin(), questCustomer._questsToCome.end(),
                                    [this](const Quest* quest) { return quest && _hooks.isQuestActive(*quest); });
    if (active) SpawnQuestCustomer(questCustomer, false);
  }
}

void CustomerSpawner::OnQuestStarted(const Quest& quest) {
  for (const QuestCustomerTemplate& questCustomer : _questCustomers) {
    const auto& quests = questCustomer._questsToCome;
    // Stores an address inside _questCustomers, so that vector must not be resized before EndEvent
    // has used it.
    if (std::find(quests.begin(), quests.end(), &quest) != quests.end()) _customersToCome.push_back(&questCustomer);
  }
}

const Dish* CustomerSpawner::GetDish() {
  const Dish* dish = nullptr;
  // Success means the ingredients of one portion are already taken, so call this once per order.
  if (!_dishStorage || !_dishStorage->TryServeRandomDish(dish)) return nullptr;
  _onDishOrdered(*dish);
  return dish;
}

void CustomerSpawner::OnDishChange(const Dish* dish) {
  _playersDish = dish;
  _onDishChange(dish);
}

void CustomerSpawner::OnCustomerServed(BarCustomer& customer) {
  const Dish* dish = customer.DishToEat();
  if (!dish) return;
  ++_customersServed;
  const DishCatalogue* catalogue = DishCatalogue::Instance();
  // Without a catalogue the level is ignored: a dish of base cost 100 at level 2 adds 100 instead
  // of 225.
  _revenue += catalogue ? catalogue->GetBuyCost(*dish) : dish->BaseCost();
  _counterEvents._onCustomersRevenue(_revenue);
  _servedDish.push_back(dish);
  OnCustomerGotFood(*dish);
  _counterEvents._onCustomersServed(_customersServed);
  SaveAchievement(true);
}

void CustomerSpawner::OnCustomerOutOfTime() {
  ++_customersOutOfTime;
  _counterEvents._onCustomersOutOfTime(_customersOutOfTime);
  SaveAchievement(false);
}

void CustomerSpawner::SaveAchievement(bool served) {
  if (!PlayerData::Instance) return;
  auto& achievements = PlayerData::Instance->AchievementsData;
  // The achievements are optional in the record, so they are created before the first count.
  if (!achievements) achievements.emplace();
  if (served) {
    ++achievements->TotalDishServed;
  } else {
    ++achievements->ClientsMissed;
  }
  PlayerDataSaver::Save();
}

void CustomerSpawner::RemoveCustomer(BarCustomer& customer) {
  // Raised before the count drops, so listeners get a number that still includes a leaving
  // ordinary guest.
  OnCustomerLeft(customer, _customersCount);
  _dishListeners.erase(&customer);
  if (dynamic_cast<QuestCustomer*>(&customer)) {
    // Also sweeps out references to guests that no longer exist.
    std::erase_if(_spawnedQuestCustomers,
                  [&customer](const engine::Ref<QuestCustomer>& guest) { return !guest || guest.Get() == &customer; });
    return;
  }
  --_customersCount;
  _counterEvents._onCustomersChange(_customersCount);
  if (_customersCount == 0 && _canEnd) engine::RunAsync(&gameObject(), ShowResults());
}

engine::Task<void> CustomerSpawner::ShowResults() {
  if (_cook) _cook->ClearCooked();
  co_await engine::Delay(2000);
  std::vector<std::int32_t> served;
  served.reserve(_servedDish.size());
  // Collected after the pause, so a dish served to a quest guest meanwhile is still listed.
  for (const Dish* dish : _servedDish) served.push_back(dish->Id());
  SushiResultView::SetResult(_hooks.gameDate ? _hooks.gameDate() : engine::DateTime{}, std::move(served),
                             _customersOutOfTime, _revenue);
  SushiResultView::Show();
}

void CustomerSpawner::End(float profitMultiplier) {
  // The result screen hands its multiplier back once; a second collect would pay twice.
  if (_ending) return;
  _ending = true;
  engine::RunAsync(&gameObject(), EndEvent(profitMultiplier));
}

engine::Task<void> CustomerSpawner::EndEvent(float profitMultiplier) {
  // Money is settled before the first wait, so the payout does not depend on the pauses below
  // running to their end.
  if (PlayerMoney::Has(Currency::Gold)) PlayerMoney::MultiplyMoney(Currency::Gold, profitMultiplier, false);
  if (_playerMoney) _playerMoney->SaveCurrencies();
  co_await engine::Delay(3000);
  if (_hooks.iterateTime) _hooks.iterateTime();
  co_await engine::Delay(2000);
  _canEnd = false;
  _eventPlaying = false;
  // Spoilage is worked out from the evening's menu, so this must come before ClearMenue.
  if (_dishStorage) _dishStorage->EndEvent();
  _onEventEnded();
  if (_dishStorage) _dishStorage->ClearMenue();
  if (_playerInteractions) _playerInteractions->SetDish(nullptr);
  if (PlayerData::Instance && !PlayerData::Instance->TutorialFinished) {
    if (_hooks.tutorialEveningEnded) _hooks.tutorialEveningEnded();
    co_await engine::Delay(9700);
  }
  for (const QuestCustomerTemplate* questCustomer : _customersToCome) {
    if (_hud) _hud->SetActive(false);
    SpawnQuestCustomer(*questCustomer, true);
    co_await engine::Delay(300);
  }
  // Two guests take 0.6 s of spacing plus 8.7 s here, 9.3 s before the boat loads; with none the
  // HUD is left alone.
  if (!_customersToCome.empty()) {
    co_await engine::Delay(8700);
    if (_hud) _hud->SetActive(true);
  }
  if (_hooks.loadBoat) _hooks.loadBoat();
}

}  // namespace game
