/*
 * Maps the part names used in fish data to functions that add the matching component, and ties
 * each part to its presenter. AddByName leaves the new part untied: until SetUp runs, GetFish
 * returns null and Dead returns false.
 */
#include "dive/FishPart.h"

#include "dive/FishCollisions.h"
#include "dive/FishHealth.h"
#include "dive/FishMovement.h"
#include "dive/FishPresenter.h"
#include "dive/Medusa.h"
#include "dive/Shark.h"
#include "engine/core/GameObject.h"

#include <map>

namespace game {

namespace {

using Factory = FishPart* (*)(engine::GameObject&);

// Gives each part type a plain function of one signature, so that all of them fit in a single map.
template <class T>
FishPart* Add(engine::GameObject& object) {
  return &object.AddComponent<T>();
}

// Built on the first call, so it is ready whenever a lookup comes.
const std::map<std::string, Factory>& Registry() {
  static const std::map<std::string, Factory> parts{
      {"FishCollisions", &Add<FishCollisions>},
      {"FishHealth", &Add<FishHealth>},
      {"FishMovement", &Add<FishMovement>},
      {"Shark", &Add<Shark>},
      {"Medusa", &Add<Medusa>},
  };
  return parts;
}

}  // namespace

void FishPart::SetUp(FishPresenter* presenter, std::function<const Fish*()> getFish) {
  _presenter = presenter;
  _getFish = std::move(getFish);
}

bool FishPart::Dead() const { return _presenter && _presenter->Dead(); }

FishPart* FishPart::AddByName(const std::string& name, engine::GameObject& object) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second(object);
}

bool FishPart::Registered(const std::string& name) { return Registry().contains(name); }

}  // namespace game
