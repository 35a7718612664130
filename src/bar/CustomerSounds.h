#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

#include <optional>
#include <vector>

namespace game {

/// A guest's sounds: a happy bite when served, an angry voice that suits its look.
class CustomerSounds : public engine::Behaviour {
 public:
  /// The angry voice of one look.
  struct SkinSound {
    engine::Ref<engine::GameObject> _skin;
    engine::AudioClip _sound;
  };

  /// The food-got clip and one random eating clip.
  void PlayerEatSound();
  /// The voice of the first look that is shown, and only that one.
  void PlayAngrySound();

  engine::Ref<engine::AudioSource> _source;
  std::optional<engine::AudioClip> _onFoodGot;
  std::vector<engine::AudioClip> _eatSounds;
  std::vector<SkinSound> _angrySounds;
};

}  // namespace game
