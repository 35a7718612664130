#include "dive/FishHealth.h"

#include "dive/Fish.h"
#include "dive/FishPresenter.h"

namespace game {

void FishHealth::Start() {
  if (_started) return;
  _started = true;
  if (const Fish* fish = GetFish()) _currentHealth = fish->_fishInfo._maxHealth;
}

void FishHealth::TakeDamage(int amount) {
  const Fish* fish = GetFish();
  if (Dead() || !fish || !fish->_fishInfo._canBeKilled) return;
  Start();  // a hit in the fish's first frame still counts from full health
  _currentHealth -= amount;
  if (_currentHealth <= 0) Presenter()->Die();
}

}  // namespace game
