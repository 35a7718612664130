#pragma once

#include "economy/Currency.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "ui/NumberText.h"

#include <cstdint>

namespace game {

/// The pop-up that shows money as it arrives: counts up the amount next to the
/// currency's icon, pops in, rises, then shrinks and sinks away. Listens to the wallet
/// while enabled; runs on the unscaled clock so it plays behind a paused screen.
class PlayerMoneyAdded : public engine::Behaviour {
 public:
  /// Also show additions to the scene's pending money.
  bool _reactOnOnstageAdded = false;
  /// Also show takes.
  bool _reactOnNegative = false;
  engine::Ref<engine::Image> _image;
  engine::Ref<NumberText> _field;
  /// How far the pop-up rises while it appears and sinks while it goes, in local units.
  float _riseDistance = 0.2f;
  float _sinkDistance = 0.4f;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMoneyChanged(Currency currency, std::int32_t total, std::int32_t added, bool onStage);
  void Disappear();

  engine::Vector3 _defaultPosition;
  engine::Subscription _subscription;
};

}  // namespace game
