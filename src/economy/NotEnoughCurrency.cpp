#include "economy/NotEnoughCurrency.h"

#include "engine/core/ProcessWide.h"

#include <map>
#include <string>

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
  // A second failed take while the panel is open keeps the one request it holds.
  if (!_pause.active()) _pause = engine::PauseRequest::Take("not enough " + std::string(NameOf(_currency)));
}

void NotEnoughCurrency::Close() {
  if (_parent) _parent->SetActive(false);
  _pause.Release();
}

void NotEnoughCurrency::OnEnable() { Instances()[_currency] = this; }

void NotEnoughCurrency::OnDisable() {
  // A panel taken off the screen blocks nothing any more.
  _pause.Release();
  if (Instances()[_currency] == this) Instances()[_currency] = nullptr;
}

}  // namespace game
