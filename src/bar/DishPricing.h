#pragma once

#include <cstdint>

namespace game {

class Dish;

/// The sale price in gold of `dish` at upgrade `level`: 1.5 to the level times the base
/// price, in single precision, rounded to the nearest integer with halves to even.
std::int32_t GetBuyCost(const Dish& dish, std::int32_t level);

}  // namespace game
