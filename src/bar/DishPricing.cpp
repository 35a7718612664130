#include "bar/DishPricing.h"

#include "bar/Dish.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace game {

std::int32_t GetBuyCost(const Dish& dish, std::int32_t level) {
  // Single precision on purpose: stored prices and the shop's labels were tuned with it.
  const float factor = std::pow(1.5f, static_cast<float>(level));
  return engine::Mathf::RoundToInt(factor * static_cast<float>(dish.BaseCost()));
}

}  // namespace game
