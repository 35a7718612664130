/*
 * Gives dive tests a player and an equipment table built in code instead of loaded from a level.
 * Both builders assemble their object while it is inactive and activate it last, so the components
 * find their references and stats in place. Neither builder calls the other: a test that depends
 * on equipment values calls MakeEquipment() itself, and the component pointers are usable only
 * after MakePlayer().
 */
#pragma once

#include "dive/PlayerHydrogen.h"
#include "dive/PlayerMovement.h"
#include "dive/PlayerPresenter.h"
#include "dive/PlayerWaterInteractions.h"
#include "economy/PlayerEquipment.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/RuntimeFixture.h"

#include <memory>

namespace test {

/// A dive without a level: an equipment table (tank 100, suit rated 20 m, knife level
/// chosen, a bag limit when given) and a player with its body, movement, tank and water
/// interactions.
class DiveTest : public RuntimeTest {
 protected:
  static constexpr float kTank = 100.0f;
  static constexpr float kRated = 20.0f;

  void MakeEquipment(int knifeLevel = 0, float bagKilograms = 0.0f) {
    engine::GameObject& object = engine::CreateGameObject("Equipment");
    object.SetActive(false);
    auto& table = object.AddComponent<game::PlayerEquipment>();
    table._statsList = {Stat(game::EquipmentType::AirTank, 1, kTank), Stat(game::EquipmentType::DivingSuit, 1, kRated),
                        Stat(game::EquipmentType::Knife, knifeLevel, 10.0f)};
    // Without a positive limit the table gets no Inventory entry at all, which is not the same as
    // an entry of zero.
    if (bagKilograms > 0.0f) table._statsList.push_back(Stat(game::EquipmentType::Inventory, 1, bagKilograms));
    object.SetActive(true);
  }

  /// The player at `position`, upright, without gravity.
  engine::GameObject& MakePlayer(engine::Vector2 position = {0.0f, -2.0f}) {
    engine::Physics2D::SetGravity({0.0f, 0.0f});
    engine::GameObject& player = engine::CreateGameObject("Player");
    player.SetActive(false);
    player.transform().SetPosition({position.x, position.y, 0.0f});
    body = &player.AddComponent<engine::Rigidbody2D>();
    // Collisions may push the body but not turn it, which keeps the player upright.
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    player.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    presenter = &player.AddComponent<game::PlayerPresenter>();
    movement = &player.AddComponent<game::PlayerMovement>();
    tank = &player.AddComponent<game::PlayerHydrogen>();
    interactions = &player.AddComponent<game::PlayerWaterInteractions>();
    // These links have to be set before the activation below.
    interactions->_movement = movement;
    presenter->_playerMovement = movement;
    presenter->_playerHydrogen = tank;
    presenter->_playerWaterInteractions = interactions;
    player.SetActive(true);
    return player;
  }

  // Set by MakePlayer() and null before it. The player object owns the components; a second call
  // would point these at the new player.
  game::PlayerPresenter* presenter = nullptr;
  game::PlayerMovement* movement = nullptr;
  game::PlayerHydrogen* tank = nullptr;
  game::PlayerWaterInteractions* interactions = nullptr;
  engine::Rigidbody2D* body = nullptr;

 private:
  static std::shared_ptr<game::PlayerEquipment::Stat> Stat(game::EquipmentType type, int level, float value) {
    auto stat = std::make_shared<game::PlayerEquipment::Stat>();
    stat->_type = type;
    stat->_level = level;
    stat->_defaultValue = value;
    // No growth per level, so the value passed in does not depend on the level chosen.
    stat->_increment = 0.0f;
    return stat;
  }
};

}  // namespace test
