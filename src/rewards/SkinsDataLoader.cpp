/*
 * Turns the hats list of a data tree into a catalogue, checking each entry as it is read. Position
 * decides the id: SetUp assigns it at the end, and the id written in the data is just compared
 * with it.
 */
#include "rewards/SkinsDataLoader.h"

#include <fmt/format.h>

namespace game {

SkinsData LoadSkinsData(const engine::DataNode& root, const engine::DataTables& tables) {
  SkinsData data;
  const auto entries = root.Array("hats");
  if (entries.empty()) root.FailAt("hats", "entry 0 (no hat) is needed");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const engine::DataNode& entry = entries[i];
    const int position = static_cast<int>(i);
    if (entry.Required<int>("id") != position) {
      entry.FailAt("id", fmt::format("hats are numbered by position: expected {}", position));
    }
    HatInfo hat;
    hat._name = entry.Required<std::string>("name");
    if (hat._name.empty()) entry.FailAt("name", "empty name");
    hat._description = entry.Required<std::string>("description");
    // The same key the hat screen builds for its description: `chef` gives hat_chef_how_get, so a
    // missing text is noticed while loading and not on the screen.
    tables.texts.Require(entry.Child("description"), "hat_" + hat._description + "_how_get");
    hat._unlockType = entry.RequiredEnum<HatUnlockType>("unlockType", kHatUnlockTypeNames);
    if (position == 0) {
      if (hat._unlockType != HatUnlockType::None) entry.FailAt("unlockType", "entry 0 is no hat and is never unlocked: None");
      if (entry.Has("prefab")) entry.FailAt("prefab", "entry 0 is no hat and has no sprite");
    } else {
      hat._prefab = tables.sprites.Read(entry, "prefab");
    }
    hat._offset = entry.Optional<engine::Vector3>("offset", hat._offset);
    // Zero angles give the identity rotation, so an entry without the field stays unturned.
    const engine::Vector3 euler = entry.Optional<engine::Vector3>("rotation", engine::Vector3());
    hat._rotation = engine::Quaternion::Euler(euler);
    hat._scale = entry.Optional<engine::Vector3>("scale", hat._scale);
    // An exact zero on one axis is enough to be refused; negative scales pass.
    if (hat._scale.x == 0.0f || hat._scale.y == 0.0f || hat._scale.z == 0.0f) {
      entry.FailAt("scale", "a zero scale hides the hat");
    }
    data._hats.push_back(std::move(hat));
  }
  data.SetUp();
  return data;
}

}  // namespace game
