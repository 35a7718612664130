#include "economy/NotEnoughCurrency.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <map>

namespace game {

namespace {

std::map<Currency, engine::Ref<NotEnoughCurrency>>& Instances() {
  static std::map<Currency, engine::Ref<NotEnoughCurrency>> instances;
  static engine::ProcessWideReset reset{[] { instances.clear(); }};
  return instances;
}

}  // namespace

void NotEnoughCurrency::Show(Currency currency) {
  if (NotEnoughCurrency* panel = Registered(currency)) panel->Open();
}

NotEnoughCurrency* NotEnoughCurrency::Registered(Currency currency) {
  const auto found = Instances().find(currency);
  return found == Instances().end() ? nullptr : found->second.Get();
}

void NotEnoughCurrency::Open() {
  if (_parent) _parent->SetActive(true);
  // A second failed take while the panel is open would otherwise remember the paused
  // scales and leave the game frozen after Close.
  if (_shown) return;
  _shown = true;
  _prevTimeScale = engine::Time::timeScale();
  _prevTweenTimeScale = engine::Tweens::timeScale;
  engine::Time::SetTimeScale(0.0f);
  engine::Tweens::timeScale = 0.0f;
}

void NotEnoughCurrency::Close() {
  if (_parent) _parent->SetActive(false);
  if (!_shown) return;
  _shown = false;
  engine::Time::SetTimeScale(_prevTimeScale);
  engine::Tweens::timeScale = _prevTweenTimeScale;
}

void NotEnoughCurrency::OnEnable() { Instances()[_currency] = this; }

void NotEnoughCurrency::OnDisable() {
  if (Instances()[_currency] == this) Instances()[_currency] = nullptr;
}

}  // namespace game
