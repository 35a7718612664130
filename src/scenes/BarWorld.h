#pragma once

#include "bar/BarCustomer.h"
#include "bar/BarInterractionPlaces.h"
#include "bar/BarLayout.h"
#include "bar/BarPlayerMovement.h"
#include "bar/BarPlayerView.h"
#include "bar/Cook.h"
#include "bar/DishStorage.h"
#include "bar/PlayerInteraction.h"
#include "bar/QuestCustomer.h"
#include "bar/TrashBin.h"
#include "bar/TurboBarViewer.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

/// The bar's world objects as the scene connects them.
struct BarWorld {
  engine::Ref<BarInterractionPlaces> places;
  engine::Ref<Cook> cook;
  engine::Ref<TrashBin> bin;
  engine::Ref<PlayerInteraction> player;
  engine::Ref<BarPlayerMovement> movement;
  engine::Ref<BarPlayerView> view;
  engine::Ref<TurboBarViewer> turbo;
  engine::Ref<DishStorage> dishes;
};

/// Stages the counter, its seats, the cook's station, the bin, the walkway with the
/// player, the menu signs and the scenery of `layout`, with a camera that follows the player.
BarWorld BuildBarWorld(const BarLayout& layout);

/// The guest template: a random look of the layout's, an order bubble with the dish,
/// a face and a line of text when leaving, eating with both hands, its sounds.
engine::Prefab<BarCustomer> GuestPrefab(const BarLayout& layout);

/// A quest guest's template: a guest in the quest look `look`, marked over its head.
engine::Prefab<QuestCustomer> QuestGuestPrefab(const BarLayout& layout, const std::string& look);

}  // namespace game
