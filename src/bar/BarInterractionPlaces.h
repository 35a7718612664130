#pragma once

#include "bar/BarInteractable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace game {

class Cook;
class PlayerInteraction;
class TrashBin;

/// The bar's places along the counter: the guests' seats in two rows, the cook's and
/// the bin's places. Hands out free seats and finds what the player stands in front of.
class BarInterractionPlaces : public engine::Behaviour {
 public:
  enum class Line { Front = 0, Back = 1 };

  /// One place along the counter and whatever occupies it.
  class Place {
   public:
    bool Occupied() const { return static_cast<bool>(_object); }
    /// Occupied by something usable now.
    bool IsInteractable() const;
    void Occupy(BarInteractable& object) { _object = &object; }
    void Free() { _object.Reset(); }
    /// Passes the highlight to the occupier, if any.
    void SetHighlight(bool highlight, PlayerInteraction& player);
    /// Passes the use to the occupier while it is usable.
    void Interact(PlayerInteraction& player);
    BarInteractable* Object() const { return _object.Get(); }

    Line _line = Line::Front;
    /// x along the counter.
    float _position = 0.0f;
    engine::Ref<BarInteractable> _object;
  };
  using PlaceRef = std::shared_ptr<Place>;

  /// Depth (z) of the front and back rows; copied from the live places at creation.
  static float FrontLine;
  static float BackLine;

  /// Picks a free seat uniformly at random for `occupier`; false (outputs reset) when
  /// every seat is taken. `spawnPosition` is where the guest appears for that row.
  bool TryOccupyRandomPlace(BarInteractable& occupier, PlaceRef& place, engine::Vector3& spawnPosition, Line& line);
  /// The usable place of AllPlaces() nearest to `point` along x within `treshold`; among
  /// equal distances the later one.
  bool TryGetClosestPlace(engine::Vector3 point, PlaceRef& place, float treshold) const;
  /// Lights up the place the player faces (and raises `_onInteractableChange` with its
  /// occupier), or nothing when it faces none.
  void TriggerHighlight(PlayerInteraction& player, float treshold);
  /// The seat point: (x, height, row depth).
  engine::Vector3 GetPlacePosition(const Place& place) const;
  /// The seats followed by the cook's place.
  std::vector<PlaceRef> AllPlaces() const;

  void Awake() override;

  /// Height of every seat point.
  float _height = 0.0f;
  float _frontLine = -1.0f;
  float _backLine = 1.0f;
  /// x where guests appear.
  float _spawnPointX = 0.0f;
  engine::Ref<Cook> _cook;
  engine::Ref<TrashBin> _trashBin;
  PlaceRef _cookPosition = std::make_shared<Place>();
  PlaceRef _trashPosition = std::make_shared<Place>();
  /// The guests' seats, in order.
  std::vector<PlaceRef> _places;
  /// Raised with what the player faces.
  engine::Event<BarInteractable&> _onInteractableChange;
};

}  // namespace game
