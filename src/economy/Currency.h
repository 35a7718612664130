#pragma once

#include "engine/data/EnumName.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

/// The player's two currencies.
enum class Currency { Gold = 0, Gems = 1 };

inline constexpr std::array<engine::EnumName<Currency>, 2> kCurrencyNames{{
    {"Gold", Currency::Gold},
    {"Gems", Currency::Gems},
}};

/// The enumeration name, which save keys are built from.
inline std::string_view NameOf(Currency currency) { return kCurrencyNames[static_cast<std::size_t>(currency)].name; }

}  // namespace game
