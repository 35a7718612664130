/*
 * Runs the chest screen from queue to payout. A chest is taken off its stored queue, made current
 * and flown in; opening it pays the loot, fills the loot row and plays a tween sequence, after
 * which closing moves on to the next chest of the queue or hides the screen. Two flags gate the
 * taps: _canOpen is normally raised when the chest has landed, _canClose when the opening sequence
 * ends. The callbacks and the delayed opening hold a Ref and test it, since the screen may be gone
 * by then.
 */
#include "rewards/ChestsManager.h"

#include "bar/Ingredient.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/media/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "rewards/ChestLoot.h"
#include "rewards/SkinsSystem.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

namespace game {
namespace {

engine::Ref<ChestsManager>& Live() {
  static engine::Ref<ChestsManager> live;
  static engine::ProcessWideReset reset{[] { live = nullptr; }};
  return live;
}

// Returns a reference into the player record, so changes still need a save. PlayerData::Instance
// must be set; a queue the record lacks is created empty.
std::vector<Chest>& Queue(bool hats) {
  PlayerData& data = *PlayerData::Instance;
  auto& queue = hats ? data.HatChests : data.Chests;
  if (!queue) queue.emplace();
  return *queue;
}

void SetAlpha(engine::Graphic& graphic, float alpha) {
  engine::Color color = graphic.color();
  color.a = alpha;
  graphic.SetColor(color);
}

// Hidden controls take no taps and draw nothing until they grow in.
void Hide(const engine::Ref<engine::GameObject>& object) {
  if (!object) return;
  object->transform().SetLocalScale(engine::Vector3(0, 0, 0));
  object->SetActive(false);
}

// Activates the object at once, even when the tween is queued for later in a sequence. That shows
// nothing early, because Hide left the scale at 0.
engine::Tween GrowIn(const engine::Ref<engine::GameObject>& object, float seconds) {
  object->SetActive(true);
  return engine::Tweens::Scale(object->transform(), 1.0f, seconds).SetUpdate(true);
}

engine::Task<void> OpenLater(engine::Ref<ChestsManager> screen, int delayMs) {
  co_await engine::Delay(delayMs);
  // The screen can be destroyed during the delay. If it was merely closed, AllowOpening finds no
  // current chest and Open() returns without paying.
  if (!screen) co_return;
  screen->AllowOpening();
  screen->Open();
}

}  // namespace

ChestsManager* ChestsManager::Instance() { return Live().Get(); }

void ChestsManager::EnqueueChest(const Chest& chest) {
  Queue(false).push_back(chest);
  PlayerDataSaver::Save();
}

void ChestsManager::EnqueueHatChest(const Chest& chest) {
  Queue(true).push_back(chest);
  PlayerDataSaver::Save();
}

void ChestsManager::OpenQueueChests() {
  if (ChestsManager* screen = Instance()) screen->ShowFromQueue(false);
}

void ChestsManager::OpenHatQueueChests() {
  if (ChestsManager* screen = Instance()) screen->ShowFromQueue(true);
}

void ChestsManager::ShowFromQueue(bool hats) {
  std::vector<Chest>& queue = Queue(hats);
  if (queue.empty()) return;
  _isOpeningHatChests = hats;
  // A copy, because the erase below would invalidate a reference to the front element.
  const Chest chest = queue.front();
  queue.erase(queue.begin());
  PlayerDataSaver::Save();
  ShowChest(chest, false);
}

void ChestsManager::Awake() { Live() = this; }

void ChestsManager::Start() {
  if (_automaticOpenQueueOnStart) OpenQueueChests();
}

void ChestsManager::OnDestroy() {
  // A screen that is no longer the live one must not clear the reference, or it would unregister
  // the screen that replaced it.
  if (Live().Get() == this || !Live()) Live() = nullptr;
}

bool ChestsManager::IsShown() const { return _shown; }

// Null when _sprites has no entry for the type; callers then keep the pictures already set.
const ChestsManager::ChestImages* ChestsManager::Images(ChestType type) const {
  const auto index = static_cast<std::size_t>(type);
  return index < _sprites.size() ? &_sprites[index] : nullptr;
}

void ChestsManager::ShowChest(const Chest& chest, bool isVideoOpen) {
  _currentChest = chest;
  _isVideoOpen = isVideoOpen;
  _onChestOpen.Invoke(chest);

  if (const ChestImages* images = Images(chest.Type)) {
    if (_chest) {
      _chest->sprite = images->Cover;
      _chest->rectTransform().SetAnchoredPosition(images->CoverLocalPos);
    }
    if (_lock) {
      _lock->sprite = images->Lock;
      _lock->rectTransform().SetAnchoredPosition(images->LockLocalPos);
    }
    if (_box) _box->sprite = images->Box;
    if (_key) _key->sprite = images->Key;
  }
  if (_screen) _screen->SetActive(true);
  _shown = true;
  // Going from one chest to the next keeps the pause already held; Close releases it.
  if (!_pause.active()) _pause = engine::PauseRequest::Take("ChestsManager");
  if (_key) {
    // Undoes the previous opening, which left the key at the lock, shrunk to 0 and faded out.
    _key->transform().SetLocalPosition(engine::Vector3(-350, -35, 0));
    _key->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    SetAlpha(*_key, 0.0f);
  }
  if (_light) SetAlpha(*_light, 0.0f);
  _canOpen = false;
  _canClose = false;
  Hide(_videoButton);
  Hide(_defaultButton);
  Hide(_skipButton);
  Hide(_layout);

  // Without a chest picture there is no flight to wait for, so opening is allowed immediately.
  if (!_chest) {
    _canOpen = true;
    return;
  }
  engine::Transform& body = _chest->transform();
  // The waiting shake or an earlier flight may still be moving this transform and would fight the
  // new position.
  engine::Tweens::Kill(body);
  body.SetLocalScale(engine::Vector3(1, 1, 1));
  body.SetLocalPosition(engine::Vector3(0, static_cast<float>(-(engine::Screen::width() / 2) - 200), 0));
  engine::Ref<ChestsManager> self = this;
  engine::Tweens::LocalMove(body, engine::Vector3(0, 0, 0), 0.7f).SetUpdate(true).SetLink(*this).OnComplete([self] {
    if (!self) return;
    engine::Tweens::ShakePosition(self->_chest->transform(), 0.5f, 10.0f, 25, 90.0f, false, false).SetLoops(-1).SetUpdate(true).SetLink(*self);
    self->_canOpen = true;
    // This call lowers _canOpen again, so a tap during the 700 ms cannot open the chest ahead of
    // the timer.
    if (self->_automaticOpening) self->Open(700);
  });
}

void ChestsManager::Open(int delayMs) {
  _canOpen = false;
  engine::RunAsync(&gameObject(), OpenLater(this, delayMs));
}

void ChestsManager::Open() {
  if (!_canOpen || !_currentChest) return;
  // The loot is paid before any animation starts, so the payout does not depend on the sequence
  // finishing. Lowering _canOpen right after keeps a second tap from paying again.
  ReceiveLoot(*_currentChest);
  RenderLoot(*_currentChest);
  _canOpen = false;
  if (!_chest) {
    _canClose = true;
    return;
  }
  engine::Transform& body = _chest->transform();
  engine::Tweens::Kill(body);
  engine::Ref<ChestsManager> self = this;
  // Append queues a step after what is there, while Join runs it alongside the latest step. The
  // key fades in, then flies to the lock while shrinking and fading out, with the chest's stretch
  // and shake overlapping that flight.
  auto sequence = engine::Tweens::NewSequence();
  if (_key) {
    sequence.Append(engine::UITweens::Fade(*_key, 1.0f, 0.5f));
    sequence.Append(engine::Tweens::LocalMove(_key->transform(), _lock ? _lock->transform().localPosition() : engine::Vector3(), 0.3f));
    sequence.Join(engine::Tweens::Scale(_key->transform(), 0.0f, 0.2f).SetEase(engine::Ease::InExpo));
    sequence.Join(engine::UITweens::Fade(*_key, 0.0f, 0.4f).SetEase(engine::Ease::InExpo));
  }
  sequence.Join(engine::Tweens::Scale(body, engine::Vector3(0.8f, 1.5f, 1.0f), 0.4f).SetDelay(0.1f));
  sequence.Join(engine::Tweens::ShakePosition(body, 0.5f, 25.0f, 25, 90.0f, false, false));
  // The picture changes to the opened cover once the stretch is over. The current chest is tested
  // again because Close may have cleared it meanwhile.
  sequence.AppendCallback([self] {
    if (!self || !self->_currentChest) return;
    if (const ChestImages* images = self->Images(self->_currentChest->Type)) self->_chest->sprite = images->OpenedCover;
  });
  if (_layout) sequence.Append(GrowIn(_layout, 0.3f));
  sequence.Join(engine::Tweens::ShakePosition(body, 0.3f, 25.0f, 25, 90.0f, false, true));
  if (_light) sequence.Join(engine::UITweens::Fade(*_light, 0.5f, 0.5f));
  sequence.Join(engine::Tweens::Scale(body, 1.0f, 0.3f));
  // The chest drops back out of view while the loot row grows in.
  sequence.Join(engine::Tweens::LocalMoveY(body, static_cast<float>(-(engine::Screen::width() / 2) - 200), 0.7f)
                    .SetEase(engine::Ease::InBack));
  sequence.AppendInterval(0.5f);
  sequence.AppendCallback([self] {
    if (!self) return;
    self->_canClose = true;
    // This tween starts from a callback and is not part of the sequence, so it needs its own link
    // to the screen.
    if (self->_defaultButton) GrowIn(self->_defaultButton, 0.5f).SetLink(*self);
  });
  // Real-time updating is required: the game is paused while the screen is shown, and _canClose is
  // raised by this sequence.
  sequence.SetUpdate(true).SetLink(*this);
}

void ChestsManager::RenderLoot(const Chest& chest) {
  if (!_layout) return;
  engine::Transform& row = _layout->transform();
  // Counting down keeps the remaining indexes valid even if Destroy shrinks the row at once.
  for (int i = row.childCount() - 1; i >= 0; --i) engine::Destroy(row.GetChild(i).gameObject());
  if (!_lootTemplate) return;
  const SkinsData* hats = SkinsSystem::Data();
  for (const LootItem& item : LootItems(chest)) {
    ChestLootView& view = engine::Instantiate(_lootTemplate, &row);
    switch (item.kind) {
      case LootItem::Kind::Gold:
      case LootItem::Kind::Gems: {
        const auto& pictures = item.kind == LootItem::Kind::Gold ? _coin : _gem;
        // MoneyPictureIndex must stay within 0 to 5, as each picture array has six entries.
        view.Setup(pictures[static_cast<std::size_t>(MoneyPictureIndex(item.amount))], item.amount, true,
                   MoneyItemScale(item.amount));
        break;
      }
      case LootItem::Kind::Ingredient: {
        const Ingredient* ingredient = StockedIngredient(item.id);
        // An ingredient that is not found still gets an item with its amount, but with an empty
        // picture name.
        view.Setup(ingredient ? ingredient->Image() : std::string(), item.amount, false, 1.0f);
        break;
      }
      case LootItem::Kind::Hat:
        view.SetupHat(hats ? (*hats)[item.id]._prefab : std::string());
        break;
    }
  }
}

// Follows the queue last shown from: with three hat chests stored, opening the first and pressing
// close twice shows the other two, and a third press closes the screen.
void ChestsManager::CloseButtonCallback() {
  if (!_canClose) return;
  if (_isOpeningHatChests && !Queue(true).empty()) {
    ShowFromQueue(true);
  } else if (!_isOpeningHatChests && !Queue(false).empty()) {
    ShowFromQueue(false);
  } else {
    Close();
  }
}

void ChestsManager::Close() {
  _canClose = false;
  Hide(_layout);
  Hide(_videoButton);
  Hide(_defaultButton);
  if (_screen) _screen->SetActive(false);
  _shown = false;
  _pause.Release();
  _isVideoOpen = false;
  // With no current chest, an opening still waiting on its delay does nothing.
  _currentChest.reset();
}

void ChestsManager::ShowVideo() {
  if (!_currentChest) return;
  if (!_rewardedVideo) {
    Close();
    return;
  }
  engine::Ref<ChestsManager> self = this;
  _rewardedVideo->Show("ExtraChestReward", [self](RewardedVideoResult result) {
    if (!self) return;
    if (result == RewardedVideoResult::Watched && self->_currentChest) {
      // Shows the same chest again, so its next Open() pays the loot a second time. Any other
      // result closes the screen.
      self->ShowChest(*self->_currentChest, true);
    } else {
      self->_canClose = true;
      self->Close();
    }
  });
}

}  // namespace game
