/*
 * Maps the cook's two queues onto a fixed row of slots and shows the time left as a bar's x scale.
 * Awake builds icon, timer and animation lists parallel to _displayers, and Render indexes them by
 * slot, so Awake has to come first. Render hands the running countdown to a tween, so no per-frame
 * update is needed.
 */
#include "bar/CookDishViewer.h"

#include "bar/Cook.h"
#include "bar/Dish.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

void CookDishViewer::Awake() {
  _icons.clear();
  _timers.clear();
  for (const engine::Ref<engine::GameObject>& slot : _displayers) {
    engine::Transform* icon = slot ? slot->transform().Find(_iconImageName) : nullptr;
    engine::Transform* timer = slot ? slot->transform().Find(_timerImageName) : nullptr;
    // Missing parts are stored as null rather than skipped, which keeps the indexes in step with
    // the slots.
    _icons.emplace_back(icon ? icon->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr);
    _timers.emplace_back(timer);
  }
  _timerAnimations.resize(_displayers.size());
}

void CookDishViewer::Start() { Render(); }

void CookDishViewer::SetFill(std::size_t slot, float fill) {
  if (_timers[slot]) _timers[slot]->SetLocalScale({std::clamp(fill, 0.0f, 1.0f), 1.0f, 1.0f});
}

void CookDishViewer::Render() {
  if (!_cook) return;
  const std::vector<const Dish*> completed = _cook->Completed();
  const std::vector<const Dish*> orders = _cook->Cooking();
  for (std::size_t i = 0; i < _displayers.size(); ++i) {
    // Left alive, an old countdown would go on shrinking the bar of a slot that now shows another
    // dish.
    _timerAnimations[i].Kill();
    if (!_displayers[i]) continue;
    _displayers[i]->SetActive(false);
    const Dish* dish = nullptr;
    float fill = 1.0f;
    bool running = false;
    if (i < completed.size()) {
      dish = completed[i];
      fill = 0.0f;
    } else if (const std::size_t k = i - completed.size(); k < orders.size()) {
      // With one finished dish, slot 2 shows orders[1].
      dish = orders[k];
      if (i == 0) {
        const float cookingTime = dish->CookingTime();
        // An 8 s dish at 2 s gives 0.75, and the tween below takes the remaining 6 s to reach 0.
        fill = cookingTime > 0.0f ? 1.0f - _cook->Timer() / cookingTime : 0.0f;
        running = _cook->IsCooking();
      }
    }
    if (!dish) continue;
    _displayers[i]->SetActive(true);
    if (_icons[i]) _icons[i]->sprite = dish->Icon();
    SetFill(i, fill);
    if (!running || !_timers[i]) continue;
    const float remaining = std::max(dish->CookingTime() - _cook->Timer(), 0.0f);
    _timerAnimations[i] = engine::Tweens::NewSequence();
    _timerAnimations[i].SetLink(gameObject());
    _timerAnimations[i].Append(
        engine::Tweens::Scale(*_timers[i], engine::Vector3{0.0f, 1.0f, 1.0f}, remaining).SetEase(engine::Ease::Linear));
  }
}

}  // namespace game
