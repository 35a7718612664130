/*
 * Implements the calls shared by the Tween and Sequence handles. A handle holds only an id, and
 * each call looks its node up afresh in the TweenManager, so on a tween that is no longer active
 * setters do nothing and queries return false or zero. Simple settings are written straight to the
 * node; killing, completing, restarting and changing the update phase go through the manager.
 * Timing setters use a stricter lookup that refuses steps of a sequence.
 */
#include "engine/tween/TweenBase.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace engine {
namespace {

using detail::TweenManager;
using detail::TweenNode;

TweenNode* Active(detail::TweenId id) { return TweenManager::Instance().FindActive(id); }

// Timing of a step is laid out when it joins its sequence; later changes would
// tear the timeline.
TweenNode* Timing(detail::TweenId id) {
  // A missing node and a nested one both come back as null, so callers need a single check.
  TweenNode* node = Active(id);
  if (node && node->nested()) {
    Log::Warning("tween: loops, delay and update settings of a sequence's step are fixed once it is added");
    return nullptr;
  }
  return node;
}

}  // namespace

template <class Self>
Self& TweenBase<Self>::SetEase(Ease ease) {
  if (TweenNode* node = Active(_id)) {
    node->ease = ease;
    node->overshoot = kDefaultOvershoot;
    // Drops a curve set earlier, so it does not linger beside the newly chosen ease.
    node->curve.reset();
  }
  return self();
}

template <class Self>
Self& TweenBase<Self>::SetEase(Ease ease, float overshoot) {
  if (TweenNode* node = Active(_id)) {
    node->ease = ease;
    node->overshoot = overshoot;
    node->curve.reset();
  }
  return self();
}

template <class Self>
Self& TweenBase<Self>::SetEase(const AnimationCurve& curve) {
  // Stores its own copy of the curve, so the caller's may change or go away afterwards.
  if (TweenNode* node = Active(_id)) node->curve = std::make_shared<const AnimationCurve>(curve);
  return self();
}

template <class Self>
Self& TweenBase<Self>::SetLoops(int loops, LoopType type) {
  if (TweenNode* node = Timing(_id)) {
    // Any negative count becomes -1, meaning endless, and 0 becomes 1: -5 gives -1, 0 gives 1, 3
    // stays 3.
    node->loops = loops < 0 ? -1 : std::max(loops, 1);
    node->loopType = type;
  }
  return self();
}

template <class Self>
Self& TweenBase<Self>::SetDelay(float seconds) {
  // Refused after the start because position includes the delay: changing it midway would shift
  // the elapsed time.
  if (TweenNode* node = Timing(_id); node && !node->started) node->delay = std::max(seconds, 0.0f);
  return self();
}

template <class Self>
Self& TweenBase<Self>::SetUpdate(bool unscaled) {
  // Passes the node's current phase back in, so only the unscaled setting changes.
  if (TweenNode* node = Timing(_id)) TweenManager::Instance().SetUpdate(*node, node->update, unscaled);
  return self();
}

template <class Self>
Self& TweenBase<Self>::SetUpdate(TweenUpdate phase, bool unscaled) {
  if (TweenNode* node = Timing(_id)) TweenManager::Instance().SetUpdate(*node, phase, unscaled);
  return self();
}

template <class Self>
Self& TweenBase<Self>::SetAutoKill(bool autoKill) {
  if (TweenNode* node = Active(_id)) node->autoKill = autoKill;
  return self();
}

template <class Self>
Self& TweenBase<Self>::SetTarget(const Object& target) {
  if (TweenNode* node = Active(_id)) {
    // The address alone cannot tell whether the object still exists, so its lifeline is kept with
    // it.
    node->target = &target;
    node->targetLife = target.Lifeline();
  }
  return self();
}

template <class Self>
Self& TweenBase<Self>::SetLink(const Object& owner) {
  // Records only the owner's lifeline and leaves the target as it is.
  if (TweenNode* node = Active(_id)) node->linkLife = owner.Lifeline();
  return self();
}

template <class Self>
Self& TweenBase<Self>::OnStart(std::function<void()> callback) {
  // Assigning replaces an earlier callback instead of adding a second; the other callback setters
  // below do the same.
  if (TweenNode* node = Active(_id)) node->onStart = std::move(callback);
  return self();
}

template <class Self>
Self& TweenBase<Self>::OnUpdate(std::function<void()> callback) {
  if (TweenNode* node = Active(_id)) node->onUpdate = std::move(callback);
  return self();
}

template <class Self>
Self& TweenBase<Self>::OnStepComplete(std::function<void()> callback) {
  if (TweenNode* node = Active(_id)) node->onStepComplete = std::move(callback);
  return self();
}

template <class Self>
Self& TweenBase<Self>::OnComplete(std::function<void()> callback) {
  if (TweenNode* node = Active(_id)) node->onComplete = std::move(callback);
  return self();
}

template <class Self>
Self& TweenBase<Self>::OnKill(std::function<void()> callback) {
  if (TweenNode* node = Active(_id)) node->onKill = std::move(callback);
  return self();
}

template <class Self>
void TweenBase<Self>::Kill(bool complete) {
  TweenNode* node = Active(_id);
  if (!node) return;
  if (complete) TweenManager::Instance().KillCompleting(*node);
  else TweenManager::Instance().Kill(*node, true);
}

template <class Self>
void TweenBase<Self>::Complete() {
  if (TweenNode* node = Active(_id)) TweenManager::Instance().Complete(*node);
}

template <class Self>
void TweenBase<Self>::Pause() {
  // A step's own flag is left alone, since IsPlaying takes a step's state from its root sequence.
  if (TweenNode* node = Active(_id); node && !node->nested()) node->playing = false;
}

template <class Self>
void TweenBase<Self>::Play() {
  // A completed tween is not resumed here; Restart is the call that hands it to the manager to run
  // again.
  if (TweenNode* node = Active(_id); node && !node->nested() && !node->complete) node->playing = true;
}

template <class Self>
void TweenBase<Self>::Restart() {
  if (TweenNode* node = Active(_id)) TweenManager::Instance().Restart(*node);
}

template <class Self>
bool TweenBase<Self>::IsActive() const {
  return Active(_id) != nullptr;
}

template <class Self>
bool TweenBase<Self>::IsPlaying() const {
  TweenNode* node = Active(_id);
  if (!node || node->complete) return false;
  if (!node->nested()) return node->playing;
  // A step counts as playing once it has started itself and while its outermost sequence is alive,
  // unpaused and unfinished.
  const TweenNode& root = TweenManager::Instance().Root(*node);
  return node->started && !root.killed && root.playing && !root.complete;
}

template <class Self>
bool TweenBase<Self>::IsComplete() const {
  const TweenNode* node = Active(_id);
  return node && node->complete;
}

template <class Self>
float TweenBase<Self>::Duration(bool includeLoops) const {
  const TweenNode* node = Active(_id);
  if (!node) return 0.0f;
  if (!includeLoops) return static_cast<float>(node->duration);
  const int loops = node->EffectiveLoops();
  // An endless tween has a negative loop count, so multiplying would give a negative length.
  return loops < 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(node->duration * loops);
}

template <class Self>
float TweenBase<Self>::Elapsed(bool includeLoops) const {
  const TweenNode* node = Active(_id);
  if (!node) return 0.0f;
  // Position counts from the start of the delay, so the run stays 0 until the delay has passed.
  // With delay 0.5, duration 2 and position 5, run is 4.5.
  const double run = std::max(node->position - node->delay, 0.0);
  if (includeLoops) return static_cast<float>(run);
  // Removes the finished loops: in the example above, iteration 2 leaves 4.5 - 4 = 0.5. The cap
  // keeps the result within one loop's duration.
  return static_cast<float>(std::min(run - node->iteration * node->duration, node->duration));
}

template <class Self>
int TweenBase<Self>::CompletedLoops() const {
  const TweenNode* node = Active(_id);
  if (!node) return 0;
  // A completed tween reports its full loop count, whatever value iteration stopped at.
  return node->complete ? node->EffectiveLoops() : node->iteration;
}

// The member bodies live in this source and the headers declare these instantiations extern, so
// another handle type would need its own line here to link.
template class TweenBase<Tween>;
template class TweenBase<Sequence>;

}  // namespace engine
