#pragma once

#include "economy/MoneyMath.h"
#include "economy/MoneyRecord.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// The wallet over a currency enumeration T (T needs a NameOf(T) found by lookup).
/// One live component at a time; a second copy destroys its object. Balances live in
/// the player record and every change saves it at once; in a scene that collects money
/// (`_useMoneyOnThisScene`) additions without bypass wait as pending money until
/// SaveCurrencies(). Sums and products saturate at the 32-bit range. Main thread only.
template <class T>
class CurrencyStorage : public engine::Behaviour {
 public:
  /// One currency's balance and display settings, configured in the scene.
  class Currency {
   public:
    T _type{};
    /// Display name.
    std::string _name;
    /// Sprite name of the icon.
    std::string _image;
    /// The balance; the configured value is what a player with no record entry sees.
    std::int32_t _amount = 0;
    /// Raised with the balance on every change and when the wallet starts.
    engine::Event<std::int32_t> _onAmountChange;

    const std::string& Name() const { return _name; }
    const std::string& Image() const { return _image; }
    /// "<enumeration name>Amount": the key in the record and the old preference key.
    std::string SaveString() const { return fmt::format("{}Amount", NameOf(_type)); }

    std::int32_t Amount() const { return _amount; }
    /// Stores the balance, writes and saves the record, then raises `_onAmountChange`.
    void SetAmount(std::int32_t value) {
      _amount = value;
      MoneyRecord::Write(SaveString(), value, true);
      _onAmountChange.Invoke(value);
    }

    /// Reads the balance: an old-format preference key wins (and is moved into the
    /// record), then the record; without either the record gets 0.
    void Init() {
      const std::string key = SaveString();
      if (auto migrated = MoneyRecord::MigrateOldKey(key, _amount)) {
        _amount = *migrated;
      } else if (auto stored = MoneyRecord::Read(key)) {
        _amount = *stored;
      } else {
        MoneyRecord::Write(key, 0, false);
      }
    }

    /// False, changing nothing, for a negative amount or more than the balance.
    bool TryTake(std::int32_t amount) {
      if (!CanTake(_amount, amount)) return false;
      SetAmount(_amount - amount);
      return true;
    }

    void FireEvent() { _onAmountChange.Invoke(_amount); }
  };

  /// When true, additions without bypass become pending money of this scene.
  bool _useMoneyOnThisScene = false;
  /// The currencies this wallet manages, in order.
  std::vector<std::shared_ptr<Currency>> _currencies;
  /// Raised per currency with the pending amount when SaveCurrencies() credits it.
  engine::Event<T, std::int32_t> _onCurrencySaved;
  /// Raised with the currency and amount of a take that failed.
  engine::Event<T, std::int32_t> _onFailedToTake;

  /// (currency, balance, amount added, onStage): after every add, multiply, successful
  /// take and credit. onStage is true for changes of pending money.
  inline static engine::StaticEvent<T, std::int32_t, std::int32_t, bool> OnMoneyChanged;

  /// A wallet component is live.
  static bool Inited() { return static_cast<bool>(Shared()._instance); }
  /// The live wallet component, or null.
  static CurrencyStorage* Instance() { return Shared()._instance.Get(); }
  /// Whether any wallet has configured `currency` in this process.
  static bool Has(T currency) { return Shared()._currenciesMap.contains(currency); }
  /// The currency's entry; the currency must have been configured (throws otherwise).
  static Currency& GetCurrency(T currency) { return *Shared()._currenciesMap.at(currency); }

  /// Adds to the balance, or to the pending money when the live wallet collects and
  /// `bypass` is false. Nothing for a currency no wallet configured.
  static void AddMoney(T currency, std::int32_t amount, bool bypass) {
    if (!Has(currency)) return;
    Currency& entry = GetCurrency(currency);
    bool onStage = false;
    if (CurrencyStorage* wallet = Collecting(bypass)) {
      std::int32_t& pending = wallet->_moneyOnThisScene[currency];
      pending = SaturatingAdd(pending, amount);
      onStage = true;
    } else {
      entry.SetAmount(SaturatingAdd(entry.Amount(), amount));
    }
    OnMoneyChanged.Invoke(currency, entry.Amount(), amount, onStage);
  }

  /// Multiplies the balance (or the pending money, as AddMoney decides) by `factor`,
  /// rounding up; the currency must have been configured.
  static void MultiplyMoney(T currency, float factor, bool bypass) {
    Currency& entry = GetCurrency(currency);
    if (CurrencyStorage* wallet = Collecting(bypass)) {
      std::int32_t& pending = wallet->_moneyOnThisScene[currency];
      const std::int32_t before = pending;
      pending = MultiplyRoundUp(pending, factor);
      OnMoneyChanged.Invoke(currency, entry.Amount(), SaturatingSubtract(pending, before), true);
      return;
    }
    const std::int32_t before = entry.Amount();
    entry.SetAmount(MultiplyRoundUp(before, factor));
    OnMoneyChanged.Invoke(currency, entry.Amount(), SaturatingSubtract(entry.Amount(), before), false);
  }

  /// Takes from the balance (never from pending money). On failure the balance is
  /// unchanged and the live wallet reports it (OnFailedToTake opens its panel).
  static bool TryTakeMoney(T currency, std::int32_t amount) {
    Currency& entry = GetCurrency(currency);
    if (entry.TryTake(amount)) {
      OnMoneyChanged.Invoke(currency, entry.Amount(), -amount, false);
      return true;
    }
    if (CurrencyStorage* wallet = Instance()) {
      wallet->_onFailedToTake.Invoke(currency, amount);
      wallet->OnFailedToTake(currency, amount);
    }
    return false;
  }

  /// Pending money of `currency` in this scene.
  std::int32_t Pending(T currency) const {
    const auto found = _moneyOnThisScene.find(currency);
    return found == _moneyOnThisScene.end() ? 0 : found->second;
  }

  /// Credits all pending money of this scene to the balances.
  void SaveCurrencies() {
    std::vector<T> types;
    for (const auto& [type, pending] : _moneyOnThisScene) types.push_back(type);
    for (T type : types) {
      if (!Has(type)) continue;
      Currency& entry = GetCurrency(type);
      const std::int32_t pending = _moneyOnThisScene[type];
      const std::int32_t before = entry.Amount();
      entry.SetAmount(SaturatingAdd(before, pending));
      _onCurrencySaved.Invoke(type, pending);
      OnMoneyChanged.Invoke(type, entry.Amount(), SaturatingSubtract(entry.Amount(), before), false);
      _moneyOnThisScene[type] = 0;
    }
  }

  void Awake() override {
    if (Inited() && Instance() != this) {
      engine::Destroy(gameObject());
      return;
    }
    Shared()._instance = this;
    for (const std::shared_ptr<Currency>& currency : _currencies) {
      currency->Init();
      Shared()._currenciesMap[currency->_type] = currency;
      _moneyOnThisScene[currency->_type] = 0;
    }
  }

  void Start() override {
    if (Instance() != this) return;
    for (const auto& [type, currency] : Shared()._currenciesMap) currency->FireEvent();
  }

  void OnDestroy() override {
    if (Instance() == this) Shared()._instance = nullptr;
  }

 protected:
  /// Called after `_onFailedToTake` when a take fails; the base does nothing.
  virtual void OnFailedToTake(T /*currency*/, std::int32_t /*amount*/) {}

 private:
  // Process-wide: the live wallet and every configured currency, cleared by each new Runtime.
  struct SharedState {
    engine::Ref<CurrencyStorage> _instance;
    std::map<T, std::shared_ptr<Currency>> _currenciesMap;
    SharedState() {
      engine::ProcessWide::Register([this] {
        _instance = nullptr;
        _currenciesMap.clear();
      });
    }
  };
  static SharedState& Shared() {
    static SharedState state;
    return state;
  }

  /// The live wallet when this addition becomes pending money, else null.
  static CurrencyStorage* Collecting(bool bypass) {
    CurrencyStorage* wallet = Instance();
    return (wallet && wallet->_useMoneyOnThisScene && !bypass) ? wallet : nullptr;
  }

  std::map<T, std::int32_t> _moneyOnThisScene;
};

}  // namespace game
