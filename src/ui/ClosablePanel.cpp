/*
 * Keeps a process-wide stack of shown panels, which OnEnable and OnDisable maintain and CloseTop
 * reads from the back.
 */
#include "ui/ClosablePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

std::vector<engine::Ref<ClosablePanel>> sOpen;
const engine::ProcessWideReset sReset{[] { sOpen.clear(); }};

void DropClosed() {
  std::erase_if(sOpen, [](const engine::Ref<ClosablePanel>& panel) { return !panel; });
}

}  // namespace

bool ClosablePanel::CloseTop() {
  // Dead references go first, so the last entry can be dereferenced without a test.
  DropClosed();
  if (sOpen.empty()) return false;
  ClosablePanel& top = *sOpen.back().Get();
  if (top._close)
    top._close();
  else
    top.gameObject().SetActive(false);
  return true;
}

void ClosablePanel::OnEnable() {
  engine::Ref<ClosablePanel> self(*this);
  // Removing an older entry keeps each panel in the stack once and moves it to the top.
  std::erase(sOpen, self);
  sOpen.push_back(self);
}

void ClosablePanel::OnDisable() { std::erase(sOpen, engine::Ref<ClosablePanel>(*this)); }

}  // namespace game
