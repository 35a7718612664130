#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class NumberText;

/// A floating number (damage, a gain): pops up, holds, shrinks away and destroys its
/// object. Its label should sit on a child, so that the label's own pulse does not
/// fight the pop-up over the scale.
class NumberPopUp : public engine::Behaviour {
 public:
  /// The label; the NumberText of this object when none is set.
  engine::Ref<NumberText> _text;

  /// Shows `amount` (keeping the label's needed number) and plays the pop-up.
  void StartAnimation(int amount);
  void StartAnimation(int amount, int neededAmount);

  void Awake() override;

 private:
  void Play();
};

}  // namespace game
