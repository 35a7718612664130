#pragma once

#include "bar/BarInterractionPlaces.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The bar scene as the designer lays it out (data/levels/bar.json): world units, x
/// along the counter, y up, z away from the camera. Read-only once loaded.
struct BarLayout {
  struct Seat {
    BarInterractionPlaces::Line line = BarInterractionPlaces::Line::Front;
    float x = 0.0f;
  };
  /// A sprite placed in the scene for looks only.
  struct Decoration {
    std::string sprite;
    engine::Vector3 position;
    engine::Vector2 size{1.0f, 1.0f};
    int sortingOrder = 0;
  };

  // Camera: follows the player along x within [cameraMinX, cameraMaxX].
  float cameraHeight = 3.0f;
  float cameraDistance = 9.0f;
  /// Degrees the camera looks down.
  float cameraPitch = 14.0f;
  float fieldOfView = 50.0f;
  float cameraMinX = -2.5f;
  float cameraMaxX = 2.5f;

  // The counter and its seats.
  /// Height of every seat point.
  float height = 0.0f;
  float frontLine = -1.2f;
  float backLine = 1.2f;
  /// x where guests come in.
  float spawnPointX = 7.5f;
  std::vector<Seat> seats;

  // Behind the counter.
  float cookX = -5.0f;
  float binX = 5.0f;
  std::int32_t maxCookedDish = 1;
  float wasabiPerDish = 0.15f;
  float playerX = 0.0f;
  float walkwayMin = -5.0f;
  float walkwayMax = 5.0f;
  /// The player's reach along the counter.
  float reach = 0.45f;
  float playerSpeed = 3.5f;
  float turboModifier = 1.6f;
  float maxTurboTime = 3.0f;
  float turboCooldown = 4.0f;

  // Guests.
  float guestSpeed = 2.0f;
  float guestOrderTime = 2.0f;
  /// Sprite names of the looks a guest is drawn from, one chosen at random.
  std::vector<std::string> guestLooks;
  std::string happyFace;
  std::string sadFace;
  /// Looks of the guests who come for a food quest; the quests' guests take them in turn.
  std::vector<std::string> questGuestLooks;
  /// The mark over a quest guest's head.
  std::string questBadge;

  // The menu signs on the back wall, one per dish the evening serves at most.
  std::vector<engine::Vector3> menuSigns;
  /// Let the bar walk the player by itself (a demonstration and test setting).
  bool automaticController = false;
  std::vector<Decoration> decorations;
};

}  // namespace game
