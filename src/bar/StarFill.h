#pragma once

#include <vector>

namespace game {

/// Fill amounts (0..1) of a row of `count` star images showing `stars`: whole stars
/// full, the star holding the fraction filled to it, the rest empty.
std::vector<float> StarFill(float stars, int count);

}  // namespace game
