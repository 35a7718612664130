/*
 * Publishes one catalogue for the process and keeps hat ownership in the player record. The flags
 * are a list indexed by hat id that grows on demand, so an id past its end counts as locked.
 * SelectHat stores, saves and then announces the hat; ShowHat just announces it, through the same
 * event.
 */
#include "rewards/SkinsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <algorithm>

namespace game {
namespace {

struct Shared {
  const SkinsData* data = nullptr;
  engine::Ref<SkinsSystem> owner;
};

Shared& State() {
  static Shared state;
  static engine::ProcessWideReset reset{[] { state = Shared{}; }};
  return state;
}

std::vector<bool>& Unlocked() {
  PlayerData& data = *PlayerData::Instance;
  // First use creates the list with hat 0 owned; the caller must have checked that a record
  // exists.
  if (!data.HatsUnlocked) data.HatsUnlocked = std::vector<bool>{true};
  return *data.HatsUnlocked;
}

}  // namespace

const SkinsData* SkinsSystem::Data() { return State().data; }

void SkinsSystem::SetData(const SkinsData* data) { State().data = data; }

void SkinsSystem::Awake() {
  if (State().owner && State().owner.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  State().owner = this;
  if (_data) State().data = _data;
}

void SkinsSystem::OnDestroy() {
  // A duplicate being destroyed must not clear the real owner. The published catalogue stays in
  // either case.
  if (State().owner.Get() == this) State().owner = nullptr;
}

bool SkinsSystem::GetHatUnlocked(int id) {
  if (id == 0) return true;
  if (id < 0 || !PlayerData::Instance) return false;
  const std::vector<bool>& flags = Unlocked();
  return static_cast<std::size_t>(id) < flags.size() && flags[static_cast<std::size_t>(id)];
}

void SkinsSystem::UnlockHat(int id) {
  const SkinsData* catalogue = Data();
  // Ids outside the catalogue resolve to entry 0, so this test also stops negative ids before the
  // casts below.
  if (!catalogue || (*catalogue)[id].ID == 0 || !PlayerData::Instance) return;
  std::vector<bool>& flags = Unlocked();
  // Unlocking hat 5 with one flag stored grows the list to six, hats 1 to 4 staying locked.
  if (flags.size() <= static_cast<std::size_t>(id)) flags.resize(static_cast<std::size_t>(id) + 1, false);
  flags[static_cast<std::size_t>(id)] = true;
  PlayerDataSaver::Save();
}

void SkinsSystem::SelectHat(int id) {
  if (!GetHatUnlocked(id)) return;
  PlayerData::Instance->CurrentHat = id;
  PlayerDataSaver::Save();
  OnHatSelect.Invoke(id);
}

void SkinsSystem::ShowHat(int id) { OnHatSelect.Invoke(id); }

int SkinsSystem::CurrentHat() { return PlayerData::Instance ? PlayerData::Instance->CurrentHat : 0; }

int SkinsSystem::UnlockedCount() {
  if (!PlayerData::Instance) return 1;
  const std::vector<bool>& flags = Unlocked();
  return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

}  // namespace game
