/*
 * Keeps track of who occupies which place and finds the one the player stands at. Awake publishes
 * the row depths and puts the cook and the bin in their places, while guests claim seats through
 * TryOccupyRandomPlace. TriggerHighlight gets the nearest usable place from TryGetClosestPlace and
 * tells the places whether they are lit. Places are shared pointers, so a copied list still sees
 * the same occupancy.
 */
#include "bar/BarInterractionPlaces.h"

#include "engine/core/GameObject.h"

#include "bar/BarInteractable.h"
#include "bar/Cook.h"
#include "bar/PlayerInteraction.h"
#include "bar/TrashBin.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Random.h"

#include <cmath>
#include <limits>

namespace game {
namespace {
// The row depths are static and outlive the component that set them; this puts them back to their
// starting zero.
const engine::ProcessWideReset gReset{[] {
  BarInterractionPlaces::FrontLine = 0.0f;
  BarInterractionPlaces::BackLine = 0.0f;
}};
}  // namespace

float BarInterractionPlaces::FrontLine = 0.0f;
float BarInterractionPlaces::BackLine = 0.0f;

bool BarInterractionPlaces::Place::IsInteractable() const {
  BarInteractable* object = _object.Get();
  return object && object->IsInteractable();
}

void BarInterractionPlaces::Place::SetHighlight(bool highlight, PlayerInteraction& player) {
  if (BarInteractable* object = _object.Get()) object->Highlight(highlight, player);
}

void BarInterractionPlaces::Place::Interact(PlayerInteraction& player) {
  if (IsInteractable()) _object->Interact(player);
}

void BarInterractionPlaces::Awake() {
  FrontLine = _frontLine;
  BackLine = _backLine;
  if (_cook) _cookPosition->Occupy(*_cook);
  if (_trashBin) _trashPosition->Occupy(*_trashBin);
}

bool BarInterractionPlaces::TryOccupyRandomPlace(BarInteractable& occupier, PlaceRef& place,
                                                 engine::Vector3& spawnPosition, Line& line) {
  place = nullptr;
  spawnPosition = engine::Vector3::zero;
  line = Line::Front;
  std::vector<PlaceRef> free;
  for (const PlaceRef& seat : _places) {
    if (!seat->Occupied()) free.push_back(seat);
  }
  if (free.empty()) return false;
  // The index must stay below the list's size, so three free seats allow 0, 1 or 2.
  place = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  place->Occupy(occupier);
  line = place->_line;
  // Guests appear one unit outside their row: with the default depths that is z -2 for the front
  // and 2 for the back.
  spawnPosition = {_spawnPointX, _height, line == Line::Back ? _backLine + 1.0f : _frontLine - 1.0f};
  return true;
}

bool BarInterractionPlaces::TryGetClosestPlace(engine::Vector3 point, PlaceRef& place, float treshold) const {
  place = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const PlaceRef& candidate : AllPlaces()) {
    const float distance = std::abs(candidate->_position - point.x);
    // Unusable places never become the best, so they cannot hide a usable one further off: with an
    // idle guest 0.1 away and a ready one 0.3 away, a threshold of 0.45 finds the ready one.
    if (distance <= treshold && distance <= best && candidate->IsInteractable()) {
      best = distance;
      place = candidate;
    }
  }
  return place != nullptr;
}

void BarInterractionPlaces::TriggerHighlight(PlayerInteraction& player, float treshold) {
  PlaceRef closest;
  const bool found = TryGetClosestPlace(player.transform().position(), closest, treshold);
  // Telling the others false is what darkens the place lit before.
  for (const PlaceRef& place : AllPlaces()) place->SetHighlight(found && place == closest, player);
  // Raised on each call that finds a place, even when it is the same one as last time.
  if (found) _onInteractableChange(*closest->Object());
}

engine::Vector3 BarInterractionPlaces::GetPlacePosition(const Place& place) const {
  return {place._position, _height, place._line == Line::Back ? BackLine : FrontLine};
}

std::vector<BarInterractionPlaces::PlaceRef> BarInterractionPlaces::AllPlaces() const {
  std::vector<PlaceRef> all = _places;
  all.push_back(_cookPosition);
  return all;
}

}  // namespace game
