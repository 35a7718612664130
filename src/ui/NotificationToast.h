#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <deque>
#include <string>

namespace game {

/// The in-game stand-in for a desktop notification: a banner at the top of the screen
/// that shows one message at a time for a few seconds of real time.
class NotificationToast : public engine::Behaviour {
 public:
  /// Seconds each message stays.
  float _showSeconds = 4.0f;
  /// The banner shown and hidden, with its two texts.
  engine::Ref<engine::GameObject> _banner;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _text;

  /// Queues a message; it shows after the ones before it.
  void Show(std::string title, std::string text);
  bool Showing() const { return _shownUntil > 0.0; }

  void Start() override;
  void Update() override;

 private:
  struct Message {
    std::string title;
    std::string text;
  };
  std::deque<Message> _queue;
  double _shownUntil = 0.0;
};

}  // namespace game
