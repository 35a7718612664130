#pragma once

#include "economy/GlobalStats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/TranslationKeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LabelLocalization.h"
#include "ui/NumberText.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace game {

/// One row of a stat upgrade screen: icon, translated name, level and gold price of
/// the stat of type T. The row's button runs the callback its panel set up.
template <class T>
class StatUpgradeView : public engine::Behaviour {
 public:
  using Stat = typename GlobalStats<T>::Stat;

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<NumberText> _levelText;
  engine::Ref<NumberText> _costText;

  /// Binds the row to a stat and to what its button does.
  void SetUp(std::function<void()> callback, T type) {
    _buttonCallback = std::move(callback);
    _type = type;
  }
  T Type() const { return _type; }

  /// The gold price the row shows.
  std::int32_t Cost() const { return _costText ? static_cast<std::int32_t>(_costText->Number()) : 0; }
  void SetCost(std::int32_t cost) {
    if (_costText) _costText->UpdateNumber(cost);
  }

  /// Bound to the row's button.
  void ButtonCallback() {
    if (_buttonCallback) _buttonCallback();
  }

  virtual void Render(const std::string& sprite, const std::string& name, std::int32_t level, std::int32_t cost) {
    if (_icon) _icon->sprite = sprite;
    if (_nameText) {
      _nameText->SetText(LabelLocalization::Translate(engine::TranslationKey(name)));
      if (const auto& font = LabelLocalization::Font()) _nameText->font = *font;
      _nameText->ForceMeshUpdate();
    }
    if (_levelText) _levelText->UpdateNumber(level);
    SetCost(cost);
  }
  virtual void Render(const Stat& stat, std::int32_t cost) { Render(stat.Sprite(), stat.Name(), stat.Level(), cost); }
  /// Renders the row's own stat; the stat table must be live.
  void Render(std::int32_t cost) { Render(GlobalStats<T>::GetStat(_type), cost); }

 private:
  std::function<void()> _buttonCallback;
  T _type{};
};

}  // namespace game
