#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// A sunken submarine: a stop of the fast-travel network on the sea floor.
class Submarine : public engine::Behaviour {};

}  // namespace game
