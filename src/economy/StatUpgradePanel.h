#pragma once

#include "economy/Currency.h"
#include "economy/GlobalStats.h"
#include "economy/PlayerMoney.h"
#include "economy/StatIncrementType.h"
#include "economy/StatUpgradeView.h"
#include "economy/UpgradeCost.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <vector>

namespace game {

/// The upgrade screen of the stat table over T: one row per stat, rebuilt whenever the
/// panel is enabled and after each upgrade; a row's button pays its gold price and
/// raises the stat one level. Rows are the children of `_content` (the panel object when
/// unset). Main thread only.
template <class T>
class StatUpgradePanel : public engine::Behaviour {
 public:
  using Stat = typename GlobalStats<T>::Stat;
  using View = StatUpgradeView<T>;

  /// A price record (gold).
  struct Cost {
    /// The stat this record prices; ignored in the default record.
    T Type{};
    StatIncrementType IncrementType = StatIncrementType::Linear;
    std::int32_t DefaultPrice = 0;
    /// Parameter of the rule.
    std::int32_t PriceIncrment = 0;
    /// Fixed prices indexed by the current level; kLockedPrice marks a level that cannot be bought.
    std::vector<int> SpecificCost;
  };

  /// The row template.
  engine::Prefab<View> _viewPrefab;
  /// Holds the rows; everything under it is rebuilt on each rendering.
  engine::Ref<engine::Transform> _content;
  /// Prices of a stat without a record of its own.
  Cost _defaultCost;
  /// The first record of a stat's type wins.
  std::vector<Cost> _specificCost;
  /// Raised with the stat after each upgrade.
  engine::Event<const Stat&> _onUpgrade;

  /// The rows of the last rendering, in the stat table's order.
  std::vector<View*> SpellUpgradeViews() const {
    std::vector<View*> views;
    for (const engine::Ref<View>& view : _spellUpgradeViews)
      if (view) views.push_back(view.Get());
    return views;
  }
  /// The current row of `type`, or null.
  View* ViewOf(T type) const {
    for (View* view : SpellUpgradeViews())
      if (view->Type() == type) return view;
    return nullptr;
  }

  /// Rebuilds every row from the live stat table (none without one).
  virtual void RenderPanel() {
    engine::Transform& rows = RowsParent();
    for (int index = 0; index < rows.childCount(); ++index) engine::Destroy(rows.GetChild(index).gameObject());
    _spellUpgradeViews.clear();
    if (!GlobalStats<T>::Instance()) return;
    for (const auto& stat : GlobalStats<T>::Stats()) {
      View& view = CreateView();
      engine::Ref<View> row = &view;
      engine::Ref<StatUpgradePanel> panel = this;
      view.SetUp(
          [panel, row] {
            if (panel && row) panel->SpellButtonCallback(*row);
          },
          stat->Type());
      view.Render(*stat, GetCost(*stat));
      OnRender(view);
      _spellUpgradeViews.push_back(row);
    }
  }

  /// The gold price of the stat's next level, kLockedPrice when it cannot be bought.
  std::int32_t GetCost(const Stat& stat) const {
    const Cost& cost = CostRecord(stat.Type());
    return UpgradePrice(cost.SpecificCost, cost.IncrementType, cost.DefaultPrice, cost.PriceIncrment, stat.Level());
  }

  /// The stats, in table order, whose next level the gold balance pays for. A locked
  /// stat is not counted: nothing can be bought there.
  std::vector<T> GetUpgradeableStats() const {
    std::vector<T> types;
    if (!GlobalStats<T>::Instance() || !PlayerMoney::Has(Currency::Gold)) return types;
    const std::int32_t gold = PlayerMoney::GetCurrency(Currency::Gold).Amount();
    for (const auto& stat : GlobalStats<T>::Stats()) {
      const std::int32_t price = GetCost(*stat);
      if (price != kLockedPrice && gold >= price) types.push_back(stat->Type());
    }
    return types;
  }

  void OnEnable() override { RenderPanel(); }

 protected:
  /// Called for each row after it is rendered.
  virtual void OnRender(View& /*view*/) {}

  /// Pays the row's shown price in gold and upgrades; false (the wallet opens its
  /// not-enough panel) when the gold falls short, false at once for a locked row.
  virtual bool SpellButtonCallback(View& view) {
    const std::int32_t price = view.Cost();
    if (price == kLockedPrice) return false;
    if (!PlayerMoney::TryTakeMoney(Currency::Gold, price)) return false;
    UpgradeSpell(view);
    return true;
  }

  virtual void UpgradeSpell(View& view) {
    GlobalStats<T>::AddLevel(view.Type());
    Stat& stat = GlobalStats<T>::GetStat(view.Type());
    view.Render(stat, GetCost(stat));
    OnRender(view);
    _onUpgrade.Invoke(stat);
  }

  View& CreateView() { return engine::Instantiate(_viewPrefab, &RowsParent()); }

 private:
  engine::Transform& RowsParent() { return _content ? *_content : transform(); }

  const Cost& CostRecord(T type) const {
    for (const Cost& cost : _specificCost)
      if (cost.Type == type) return cost;
    return _defaultCost;
  }

  std::vector<engine::Ref<View>> _spellUpgradeViews;
};

}  // namespace game
