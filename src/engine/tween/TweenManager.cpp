/*
 * Advances pooled tweens and sequences, one update phase at a time. A pass steps each root in its
 * phase's list to a new local time: Goto picks forward or backward play, ApplyLoop turns loop time
 * into eased progress, and MoveChildren passes a sequence's eased time down to its steps, through
 * Goto again. While a root is busy, Complete and Restart requests from callbacks gather in its
 * pending bits, and Settle carries them out once the walk has unwound. Kill only marks a node;
 * Compact gives its slot back after the pass, so references held further up the call stack stay
 * valid.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/CallbackGuard.h"
#include "engine/core/Log.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

const ProcessWideReset gReset{[] { TweenManager::Instance().Reset(); }};

// The frame's three tween passes, in their declared places.
const EngineSystemDeclaration kNormal{EngineSystem::Tweens, [] { TweenManager::Instance().Update(TweenUpdate::Normal); }};
const EngineSystemDeclaration kLate{EngineSystem::LateTweens, [] { TweenManager::Instance().Update(TweenUpdate::Late); }};
const EngineSystemDeclaration kFixed{EngineSystem::FixedTweens, [] { TweenManager::Instance().Update(TweenUpdate::Fixed); }};

// Runs a stored callback of `node`, which may replace or clear itself while it runs.
// A throwing callback is logged with the tween's target and abandoned.
void Invoke(const TweenNode& node, std::function<void()>& slot, std::string_view name) {
  // Moved out first because the callback may assign to its own slot, and the function being run
  // must stay alive until it returns.
  std::function<void()> callback = std::move(slot);
  slot = nullptr;
  // `target` is a raw pointer, so the lifeline is asked first whether it still names a living
  // object.
  const Object* target = node.targetLife && node.targetLife->alive ? node.target : nullptr;
  CallbackGuard::Run(target, name, callback);
  // A replacement stored by the callback is kept; an empty slot gets the old function back, so
  // that it can fire again in the next loop or after a restart.
  if (!slot) slot = std::move(callback);
}

// Whether `node` must stop where it is: it was killed, or its root was killed or got
// a request from a callback that is handled once the update unwinds.
bool Stopped(const TweenNode& node, const TweenNode& root) {
  // Only the root's pending bits matter, since Complete and Restart do nothing on nested nodes and
  // so never set any there.
  return node.killed || root.killed || root.pending != TweenNode::kNothing;
}

// How many whole changes one complete run of `node` adds (for incremental loops
// of an enclosing sequence).
double ChangesPerRun(const TweenNode& node) {
  const int loops = node.EffectiveLoops();
  // Only a root can be endless, and roots are run with `runs` at 0, so this factor drops out
  // there.
  if (loops < 0) return 1.0;
  // Three yoyo loops end at the far value (1 change) and two end back at the start (0), while
  // three incremental loops add 3.
  switch (node.loopType) {
    case LoopType::Restart: return 1.0;
    case LoopType::Yoyo: return loops % 2 == 1 ? 1.0 : 0.0;
    case LoopType::Incremental: return loops;
  }
  return 1.0;
}

// Changes already added before the current loop of `node` began.
double LoopRuns(const TweenNode& node, double runs) {
  // For a step with 3 incremental loops, in its third loop (iteration 2) during the second pass of
  // an incremental sequence (`runs` 1), this gives 1 * 3 + 2 = 5.
  return runs * ChangesPerRun(node) + (node.loopType == LoopType::Incremental ? node.iteration : 0);
}

// Iterations count from 0, so the odd ones are the return trips.
bool PlaysBackwards(const TweenNode& node) { return node.loopType == LoopType::Yoyo && node.iteration % 2 == 1; }

bool Targets(const TweenNode& node, const Object& target) {
  // The address alone is not enough: a new object may be given the address of a destroyed one, but
  // it has another lifeline.
  return node.inUse && node.target == &target && node.targetLife == target.Lifeline();
}

}  // namespace

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  return manager;
}

TweenId TweenManager::Create(TweenNode::Kind kind, std::unique_ptr<TweenDriver> driver, double duration) {
  std::uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    // A count that is a multiple of kChunk means that every chunk is full. Adding a chunk moves no
    // existing node, so a TweenNode reference survives the creation of tweens in callbacks.
    if (_count % kChunk == 0) _chunks.push_back(std::make_unique<TweenNode[]>(kChunk));
    index = _count++;
  }
  TweenNode& node = At(index);
  node.index = index;
  // Free and Reset leave a slot with its default fields, so only what differs is set here; the
  // generation must stay as they left it.
  node.inUse = true;
  node.kind = kind;
  node.driver = std::move(driver);
  node.duration = std::max(duration, 0.0);
  node.ease = kind == TweenNode::Kind::Sequence ? Ease::Linear : Tweens::defaultEase;
  _roots[static_cast<int>(TweenUpdate::Normal)].push_back(index);
  return TweenId{index, node.generation};
}

TweenNode* TweenManager::Find(TweenId id) {
  // A default handle has the index kNone, which fails here before any slot is touched.
  if (id.index >= _count) return nullptr;
  TweenNode& node = At(id.index);
  return node.inUse && node.generation == id.generation ? &node : nullptr;
}

TweenNode* TweenManager::FindActive(TweenId id) {
  TweenNode* node = Find(id);
  return node && !node->killed ? node : nullptr;
}

TweenNode& TweenManager::Root(TweenNode& node) {
  TweenNode* root = &node;
  while (root->nested()) root = &At(root->parent);
  return *root;
}

bool TweenManager::CanBuild(const TweenNode& sequence) const {
  if (sequence.killed) return false;
  // A position above 0 catches a sequence that is still waiting out its delay, before `started` is
  // set.
  if (sequence.started || sequence.position > 0 || sequence.nested()) {
    Log::Error("tween: steps can only be added to a sequence before it starts and before it is nested");
    return false;
  }
  return true;
}

bool TweenManager::Nest(TweenNode& sequence, TweenId childId, double start) {
  if (!CanBuild(sequence)) return false;
  TweenNode* child = FindActive(childId);
  if (!child) return false;
  // As `sequence` is not nested itself, no other tween can contain it, so ruling out the sequence
  // as its own child is enough to prevent cycles.
  if (child == &sequence || child->nested() || child->started || child->position > 0) {
    Log::Error("tween: a step must be a fresh tween that belongs to no other sequence");
    return false;
  }
  // Must be set before Span() is read below: an endless child counts as one loop only once it is
  // nested, and its infinite span would otherwise become the sequence's duration.
  child->parent = sequence.index;
  _dirty = true;
  start = std::max(start, 0.0);
  sequence.children.push_back(TweenNode::Child{child->index, start, {}, false});
  // The span takes in the child's delay and loops: a step at 2 s with a 0.5 s delay and two loops
  // of 1 s ends at 4.5 s.
  sequence.duration = std::max(sequence.duration, start + child->Span());
  sequence.lastInsert = start;
  return true;
}

void TweenManager::SetUpdate(TweenNode& node, TweenUpdate phase, bool unscaled) {
  // Set before the early return, so that the clock can change while the phase stays the same.
  node.unscaled = unscaled;
  if (node.update == phase) return;
  const auto from = static_cast<int>(node.update);
  node.update = phase;
  // A pass may be walking the list; Compact moves the tween once it ends.
  if (_walking) {
    // Until then the phase test in Update keeps the old list from stepping it.
    _dirty = true;
    return;
  }
  // Usually set right after creation, so the tween sits at the back.
  auto& roots = _roots[from];
  // base() of a reverse iterator points one past its element, so the next one's base() is the
  // element to erase.
  if (const auto it = std::find(roots.rbegin(), roots.rend(), node.index); it != roots.rend())
    roots.erase(std::next(it).base());
  _roots[static_cast<int>(phase)].push_back(node.index);
}

void TweenManager::Kill(TweenNode& node, bool fireCallbacks) {
  if (node.killed) return;
  // Marked before OnKill runs, so that a Kill from inside that callback returns at once.
  node.killed = true;
  node.playing = false;
  // A nested node needs no compaction of its own, because Free releases it along with its
  // sequence.
  if (!node.nested()) _dirty = true;
  if (fireCallbacks && node.onKill) Invoke(node, node.onKill, "Tween OnKill");
  // Finished steps are reached here too: Settle applies auto-kill to roots only, so their OnKill
  // waits for the sequence to be killed.
  for (const TweenNode::Child& child : node.children)
    if (child.index != TweenId::kNone) Kill(At(child.index), fireCallbacks);
}

void TweenManager::KillCompleting(TweenNode& node) {
  if (node.killed || node.nested()) {
    Kill(node, true);
    return;
  }
  if (node.busy) {
    // Settle handles the complete bit before the kill bit, which gives the same order as the two
    // calls below.
    node.pending |= TweenNode::kComplete | TweenNode::kKill;
    return;
  }
  Complete(node);
  // With auto-kill, Complete has already killed the tween and this returns at once; it matters for
  // kept and endless tweens.
  Kill(node, true);
}

void TweenManager::Complete(TweenNode& node) {
  if (node.killed || node.nested() || node.EffectiveLoops() < 0) return;
  if (node.busy) {
    node.pending |= TweenNode::kComplete;
    return;
  }
  // Going to the full span passes through the delay and every remaining loop, so the callbacks on
  // the way fire in their usual order.
  Run(node, node.Span());
}

void TweenManager::Restart(TweenNode& node) {
  if (node.killed || node.nested()) return;
  if (node.busy) {
    node.pending |= TweenNode::kRestart;
    return;
  }
  RestartNow(node);
}

void TweenManager::RestartNow(TweenNode& root) {
  // Writes the start values back without firing callbacks; a tween still in its delay has written
  // nothing yet.
  if (root.started) Backward(root, 0, 0, root);
  // The delay and OnStart come round again, but `captured` stays set, so the tween replays from
  // the values it first read.
  root.started = false;
  root.complete = false;
  root.position = 0;
  root.iteration = 0;
  root.playing = true;
  // The rewind does not rearm a callback at time 0 if the sequence still stood at 0, as there was
  // no time to go back through, so the marks are cleared here.
  for (TweenNode::Child& child : root.children) child.fired = false;
}

int TweenManager::KillTarget(const Object& target, bool complete) {
  int count = 0;
  // Index loop: OnKill callbacks may create tweens.
  for (std::uint32_t i = 0; i < _count; ++i) {
    TweenNode& node = At(i);
    if (node.killed || !Targets(node, target)) continue;
    ++count;
    if (complete) KillCompleting(node);
    else Kill(node, true);
  }
  return count;
}

int TweenManager::CompleteTarget(const Object& target) {
  int count = 0;
  for (std::uint32_t i = 0; i < _count; ++i) {
    TweenNode& node = At(i);
    if (node.killed || node.nested() || node.complete || !Targets(node, target)) continue;
    ++count;
    Complete(node);
  }
  return count;
}

int TweenManager::SetPlayingTarget(const Object& target, bool playing) {
  int count = 0;
  for (std::uint32_t i = 0; i < _count; ++i) {
    TweenNode& node = At(i);
    if (node.killed || node.nested() || node.complete || !Targets(node, target)) continue;
    // Only real changes are counted: pausing a tween that is already paused adds nothing.
    if (node.playing != playing) ++count;
    node.playing = playing;
  }
  return count;
}

bool TweenManager::IsTweening(const Object& target) const {
  for (std::uint32_t i = 0; i < _count; ++i) {
    const TweenNode& node = At(i);
    if (node.killed || node.complete || !Targets(node, target)) continue;
    if (node.nested() || node.playing) return true;
  }
  return false;
}

void TweenManager::KillAll(bool complete) {
  // The lists may grow while callbacks run; new tweens survive.
  for (auto& roots : _roots) {
    const std::size_t count = roots.size();
    for (std::size_t i = 0; i < count; ++i) {
      TweenNode& node = At(roots[i]);
      if (node.killed || node.nested()) continue;
      if (complete) KillCompleting(node);
      else Kill(node, true);
    }
  }
}

void TweenManager::Reset() {
  _free.clear();
  for (std::uint32_t i = 0; i < _count; ++i) {
    TweenNode& node = At(i);
    // Every slot gets a new generation, so no handle from before the reset finds a tween created
    // after it.
    const std::uint32_t generation = node.generation + 1;
    node = TweenNode{};
    node.index = i;
    node.generation = generation;
  }
  // Pushed from the highest index down because Create takes from the back: slot 0 is reused first,
  // and the pool fills in memory order again.
  for (std::uint32_t i = _count; i > 0; --i) _free.push_back(i - 1);
  for (auto& roots : _roots) roots.clear();
  _dirty = false;
  Tweens::timeScale = 1.0f;
  Tweens::defaultEase = Ease::OutQuad;
}

void TweenManager::Update(TweenUpdate phase) {
  const bool fixed = phase == TweenUpdate::Fixed;
  const double real = fixed ? Time::fixedDeltaTime() : Time::unscaledDeltaTime();
  // A pause request stops scaled tweens in every phase (the fixed delta is not scaled).
  const double libraryScale = PauseRequest::AnyActive() ? 0.0 : std::max(Tweens::timeScale, 0.0f);
  // In the fixed phase both clocks start from the fixed delta: at 0.02 s and a library time scale
  // of 0.5, scaled tweens move 0.01 s and unscaled ones 0.02 s.
  const double scaled = (fixed ? Time::fixedDeltaTime() : Time::deltaTime()) * libraryScale;
  // Tweens created by callbacks during the pass wait for the next one.
  const auto& roots = _roots[static_cast<int>(phase)];
  const std::size_t count = roots.size();
  _walking = true;
  // Goes by index because a callback that creates a tween may make the list reallocate.
  for (std::size_t i = 0; i < count; ++i) {
    TweenNode& node = At(roots[i]);
    if (node.killed || node.nested() || !node.playing || node.update != phase) continue;
    Step(node, node.unscaled ? real : scaled);
  }
  _walking = false;
  Compact();
}

void TweenManager::Step(TweenNode& root, double delta) {
  if (!root.TargetsAlive()) {
    Kill(root, false);
    return;
  }
  // A root that has not started goes on even with a zero delta, so one without a delay still reads
  // its start value and fires OnStart while time stands still.
  if (delta <= 0 && root.started) return;
  Run(root, root.position + delta);
}

void TweenManager::Run(TweenNode& root, double time) {
  // Defers Complete and Restart from callbacks, which would otherwise change the iteration and
  // position under the loop in Forward.
  root.busy = true;
  Goto(root, time, 0, true, root);
  root.busy = false;
  Settle(root);
}

void TweenManager::Settle(TweenNode& root) {
  while (!root.killed && root.pending != TweenNode::kNothing) {
    const std::uint8_t pending = root.pending;
    // Cleared before the work is done: Stopped would otherwise cut the run below short, and
    // callbacks in that run may set new bits for the next round.
    root.pending = TweenNode::kNothing;
    // The order is restart, complete, kill, so a tween asked to restart and complete plays through
    // from its beginning to its end.
    if (pending & TweenNode::kRestart) RestartNow(root);
    if ((pending & TweenNode::kComplete) && root.EffectiveLoops() >= 0) {
      root.busy = true;
      Goto(root, root.Span(), 0, true, root);
      root.busy = false;
    }
    if (pending & TweenNode::kKill) Kill(root, true);
  }
  // A root that was restarted above is no longer complete, so it escapes auto-kill and plays on.
  if (root.killed || !root.complete) return;
  if (root.autoKill) Kill(root, true);
  else root.playing = false;
}

void TweenManager::Goto(TweenNode& node, double time, double runs, bool callbacks, TweenNode& root) {
  if (node.killed) return;
  if (!node.TargetsAlive()) {
    Kill(node, false);
    return;
  }
  // An endless tween has an infinite span, so only the lower bound acts on it.
  time = std::clamp(time, 0.0, node.Span());
  if (node.started && time < node.position) Backward(node, time, runs, root);
  else if (!node.complete) Forward(node, time, runs, callbacks, root);
}

void TweenManager::Forward(TweenNode& node, double time, double runs, bool callbacks, TweenNode& root) {
  if (!node.started) {
    if (time < node.delay) {
      node.position = time;
      return;
    }
    node.started = true;
    // A loop without length never falls short of its end, so an endless one would keep the loop
    // below turning forever.
    if (node.duration <= 0 && node.loops < 0) node.loops = 1;
    if (!node.captured) {
      node.captured = true;
      if (node.driver) node.driver->Capture();
      // The sort is stable, so steps with the same start keep the order they were added in. Once
      // is enough, since no step can be added after the start.
      std::stable_sort(node.children.begin(), node.children.end(),
                       [](const TweenNode::Child& a, const TweenNode::Child& b) { return a.start < b.start; });
    }
    if (callbacks && node.onStart) {
      Invoke(node, node.onStart, "Tween OnStart");
      if (Stopped(node, root)) return;
    }
  }
  const double span = node.Span();
  // Within the wait tolerance of the end is the end, as for a routine's wait.
  const bool atEnd = time + Time::kWaitTolerance >= span;
  const double body = node.duration;
  const int loops = node.EffectiveLoops();
  const double run = time - node.delay;
  // Goes loop by loop so that a long frame skips no loop end: with three 1 s loops, a move from
  // 0.5 s to 2.5 s ends two loops, each with its OnStepComplete, then applies 0.5 s of the third
  // and fires OnUpdate once.
  for (;;) {
    const bool last = loops >= 0 && node.iteration >= loops - 1;
    const double loopTime = run - node.iteration * body;
    // In the last loop the test against the whole span counts too, so rounding in `iteration *
    // body` cannot leave a finished tween just short of its end.
    if (loopTime + Time::kWaitTolerance < body && !(last && atEnd)) {
      ApplyLoop(node, loopTime, runs, callbacks, root);
      if (Stopped(node, root)) return;
      break;
    }
    // Writes the exact end of the loop before its callbacks run, however far past it the frame
    // went.
    ApplyLoop(node, body, runs, callbacks, root);
    if (Stopped(node, root)) return;
    if (last) {
      node.position = span;
      node.complete = true;
      // It has completed whatever a callback asked for; only a kill silences the rest.
      if (callbacks && node.onUpdate) {
        Invoke(node, node.onUpdate, "Tween OnUpdate");
        if (node.killed || root.killed) return;
      }
      // The last loop ends a step like every other, then the whole tween.
      if (callbacks && node.onStepComplete) {
        Invoke(node, node.onStepComplete, "Tween OnStepComplete");
        if (node.killed || root.killed) return;
      }
      if (callbacks && node.onComplete) Invoke(node, node.onComplete, "Tween OnComplete");
      return;
    }
    if (callbacks && node.onStepComplete) {
      Invoke(node, node.onStepComplete, "Tween OnStepComplete");
      if (Stopped(node, root)) return;
    }
    ++node.iteration;
    BeginLoop(node, runs, root);
    if (Stopped(node, root)) return;
  }
  node.position = time;
  if (callbacks && node.onUpdate) Invoke(node, node.onUpdate, "Tween OnUpdate");
}

void TweenManager::Backward(TweenNode& node, double time, double runs, TweenNode& root) {
  node.complete = false;
  const double body = node.duration;
  const int loops = node.EffectiveLoops();
  const double run = std::max(time - node.delay, 0.0);
  // Jumps straight to the right loop, as no callbacks fire on the way back: with 1 s loops, 2.5 s
  // gives iteration 2 at 0.5 s.
  int iteration = body > 0 ? static_cast<int>(std::floor(run / body)) : 0;
  if (loops >= 0) iteration = std::min(iteration, loops - 1);
  node.iteration = iteration;
  ApplyLoop(node, run - iteration * body, runs, false, root);
  // `started` stays set, so playing forwards again neither captures nor fires OnStart.
  node.position = time;
}

void TweenManager::ApplyLoop(TweenNode& node, double loopTime, double runs, bool callbacks, TweenNode& root) {
  // On the return trip of a 2 s yoyo, a loop time of 0.5 s reads as 1.5 s, which is progress 0.75.
  const double local = PlaysBackwards(node) ? node.duration - loopTime : loopTime;
  // A tween without duration would divide by zero, so it stands at its end at once, or at its
  // start on a return trip.
  const float progress =
      node.duration > 0 ? static_cast<float>(std::clamp(local / node.duration, 0.0, 1.0)) : (PlaysBackwards(node) ? 0.0f : 1.0f);
  const float eased = node.curve ? node.curve->Evaluate(progress) : EaseValue(node.ease, progress, node.overshoot);
  if (node.kind == TweenNode::Kind::Sequence) {
    // A linear sequence keeps its time in double: a round trip through a float
    // progress would shift the steps of a long sequence off their frames.
    const bool linear = !node.curve && node.ease == Ease::Linear;
    MoveChildren(node, linear ? local : eased * node.duration, LoopRuns(node, runs), callbacks, root);
    return;
  }
  if (!node.driver) return;
  // A callback earlier in this update may have destroyed the target.
  if (!node.TargetsAlive()) {
    Kill(node, false);
    return;
  }
  node.driver->Apply(eased, LoopRuns(node, runs));
}

void TweenManager::MoveChildren(TweenNode& sequence, double time, double runs, bool callbacks, TweenNode& root) {
  auto& children = sequence.children;
  if (time >= sequence.sequenceTime) {
    // Forwards in start order, so that of two steps driving one value the later wins.
    for (std::size_t i = 0; i < children.size(); ++i) {
      TweenNode::Child& child = children[i];
      // The steps were sorted at the start, so every later one is out of reach as well.
      if (child.start > time + Time::kWaitTolerance) break;
      if (child.index == TweenId::kNone) {
        if (!callbacks || child.fired) continue;
        child.fired = true;
        if (child.callback) {
          Invoke(sequence, child.callback, "Sequence callback");
          if (Stopped(sequence, root)) return;
        }
        continue;
      }
      TweenNode& step = At(child.index);
      // May fall just below 0 within the tolerance; Goto clamps it.
      const double local = time - child.start;
      if (step.killed || (step.complete && local >= step.Span())) continue;
      Goto(step, local, runs, callbacks, root);
      if (Stopped(sequence, root)) return;
    }
  } else {
    // Backwards in reverse order, so that the earliest step's start value wins.
    for (std::size_t i = children.size(); i > 0; --i) {
      TweenNode::Child& child = children[i - 1];
      if (child.index == TweenId::kNone) {
        // Passing a callback's time backwards arms it again.
        if (child.start > time || time <= 0) child.fired = false;
        continue;
      }
      TweenNode& step = At(child.index);
      const double local = std::max(time - child.start, 0.0);
      // A step that ended before the new time must stay put: going from 5 s back to 3 s, a 1 s
      // step that started at 1 s has position 1 and local time 2, and Goto would take it as a
      // forward move.
      if (step.killed || !step.started || step.position <= local) continue;
      Goto(step, local, runs, false, root);
      if (Stopped(sequence, root)) return;
    }
  }
  // An early return leaves the old time here, so the next move covers the same stretch again; the
  // fired marks keep its callbacks from running twice.
  sequence.sequenceTime = time;
}

void TweenManager::BeginLoop(TweenNode& node, double runs, TweenNode& root) {
  if (node.kind != TweenNode::Kind::Sequence) return;
  for (TweenNode::Child& child : node.children) child.fired = false;
  // A yoyo turning back finds its steps at their ends, where the backward loop starts.
  if (PlaysBackwards(node)) return;
  // A time below 0 takes the backward branch even if the sequence still stands at 0, and puts the
  // started steps back at their beginnings. The iteration is already the new one, so the steps of
  // an incremental sequence begin where the last pass ended.
  MoveChildren(node, -1.0, LoopRuns(node, runs), false, root);
  node.sequenceTime = 0;
}

void TweenManager::Compact() {
  if (!_dirty) return;
  _dirty = false;
  for (int phase = 0; phase < 3; ++phase) {
    auto& roots = _roots[phase];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) {
      const std::uint32_t index = roots[i];
      TweenNode& node = At(index);
      // A step still listed from before it was nested is freed with its sequence; its
      // slot must not stay listed, or the next two tweens would share it.
      if (!node.inUse || node.nested()) continue;
      // A moved tween goes to a different list from the one being walked, so `roots` is not
      // reallocated here; the phase test keeps it there if that list is still to come.
      if (node.killed) Free(index);
      else if (static_cast<int>(node.update) != phase) _roots[static_cast<int>(node.update)].push_back(index);
      else roots[kept++] = index;
    }
    roots.resize(kept);
  }
}

void TweenManager::Free(std::uint32_t index) {
  TweenNode& node = At(index);
  // The steps go first, because resetting the node destroys the list that names them.
  for (const TweenNode::Child& child : node.children)
    if (child.index != TweenId::kNone) Free(child.index);
  const std::uint32_t generation = node.generation + 1;
  // Releases the driver, the callbacks and the lifelines; the raised generation makes every handle
  // to the old tween stale.
  node = TweenNode{};
  node.index = index;
  node.generation = generation;
  _free.push_back(index);
}

}  // namespace engine::detail
