/*
 * Show only queues; Update moves the front message onto the banner once the current one's time is
 * up, and hides the banner when the queue runs dry.
 */
#include "ui/NotificationToast.h"

#include "engine/core/Time.h"

namespace game {

void NotificationToast::Start() {
  if (_banner && !Showing()) _banner->SetActive(false);
}

void NotificationToast::Show(std::string title, std::string text) {
  _queue.push_back({std::move(title), std::move(text)});
}

void NotificationToast::Update() {
  const double now = engine::Time::realtimeSinceStartup();
  if (Showing() && now < _shownUntil) return;
  if (_queue.empty()) {
    if (Showing() && _banner) _banner->SetActive(false);
    // Zero makes Showing() false, so the next queued message appears in the next Update.
    _shownUntil = 0.0;
    return;
  }
  const Message message = std::move(_queue.front());
  _queue.pop_front();
  if (_title) _title->SetText(message.title);
  if (_text) _text->SetText(message.text);
  if (_banner) _banner->SetActive(true);
  _shownUntil = now + _showSeconds;
}

}  // namespace game
