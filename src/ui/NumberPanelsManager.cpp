/*
 * Paints price labels against the last balance. Labels join through AddText and ask for Repaint
 * when their own number changes, while UpadateText repaints them all when the balance does. The
 * static calls go through Live(), which Awake fills and OnDestroy empties.
 */
#include "ui/NumberPanelsManager.h"

#include "engine/core/ProcessWide.h"
#include "ui/NumberFormat.h"
#include "ui/NumberText.h"

#include <algorithm>

namespace game {
namespace {

engine::Ref<NumberPanelsManager>& Live() {
  static engine::Ref<NumberPanelsManager> live;
  static engine::ProcessWideReset reset{[] { live.Reset(); }};
  return live;
}

}  // namespace

NumberPanelsManager* NumberPanelsManager::Instance() { return Live().Get(); }

void NumberPanelsManager::AddText(NumberText& label) {
  NumberPanelsManager* manager = Instance();
  // Awake must have run first: a label added without a manager is not remembered and misses later
  // balance changes.
  if (!manager) return;
  const engine::Ref<NumberText> ref(label);
  if (std::find(manager->_texts.begin(), manager->_texts.end(), ref) == manager->_texts.end())
    manager->_texts.push_back(ref);
}

void NumberPanelsManager::RemoveText(NumberText& label) {
  NumberPanelsManager* manager = Instance();
  if (!manager) return;
  std::erase_if(manager->_texts, [&](const engine::Ref<NumberText>& text) { return text.Get() == &label || !text; });
}

void NumberPanelsManager::Repaint(NumberText& label) {
  if (NumberPanelsManager* manager = Instance()) manager->Paint(label);
}

int NumberPanelsManager::LastAmount() {
  const NumberPanelsManager* manager = Instance();
  return manager ? manager->_lastAmount : 0;
}

void NumberPanelsManager::UpadateText(int amount) {
  // Stored first, since Paint reads it.
  _lastAmount = amount;
  std::erase_if(_texts, [](const engine::Ref<NumberText>& text) { return !text; });
  // A copy: painting may reach code that registers or removes labels.
  const std::vector<engine::Ref<NumberText>> texts = _texts;
  // Painting may destroy a label further on in the copy, so each Ref is checked again.
  for (const auto& text : texts)
    if (NumberText* label = text.Get()) Paint(*label);
}

void NumberPanelsManager::Awake() { Live() = engine::Ref<NumberPanelsManager>(this); }

void NumberPanelsManager::OnDestroy() {
  // A newer manager may have replaced this one in Live(); it must stay.
  if (Live().Get() == this) Live().Reset();
}

void NumberPanelsManager::Paint(NumberText& label) const {
  label.ChangeColor(PriceColor(label.Number(), _lastAmount));
}

}  // namespace game
