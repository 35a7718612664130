/*
 * Takes over the name and fixes the length at construction.
 */
#include "engine/media/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : _name(std::move(name)), _length(std::max(lengthSeconds, 0.0f)) {}

}  // namespace engine
