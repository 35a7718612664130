#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::detail {

/// The process-wide pool of tweens and the clock that advances them. Slots are
/// reused; handles name them by index and generation. Killed tweens leave the pool
/// only when an update pass ends, so callbacks may kill, complete or restart
/// anything, themselves included.
class TweenManager {
 public:
  static TweenManager& Instance();

  /// A new top-level tween (a driver, or none for a plain wait) or sequence, playing.
  TweenId Create(TweenNode::Kind kind, std::unique_ptr<TweenDriver> driver, double duration);
  /// The tween a handle names while it is in the pool (killed or not), else nullptr.
  TweenNode* Find(TweenId id);
  /// Find() but nullptr once killed.
  TweenNode* FindActive(TweenId id);

  /// The outermost sequence holding `node`, or `node` itself.
  TweenNode& Root(TweenNode& node);

  /// Makes `child` a step of `sequence` starting at `start`; false (and logged) when
  /// either has started, the child is already in a sequence, or `sequence` is nested.
  bool Nest(TweenNode& sequence, TweenId child, double start);
  /// Whether steps may still be added to `sequence`; logs why not.
  bool CanBuild(const TweenNode& sequence) const;

  /// Moves a top-level tween to another update phase (and clock).
  void SetUpdate(TweenNode& node, TweenUpdate phase, bool unscaled);
  void Kill(TweenNode& node, bool fireCallbacks);
  void KillCompleting(TweenNode& node);
  void Complete(TweenNode& node);
  void Restart(TweenNode& node);

  int KillTarget(const Object& target, bool complete);
  int CompleteTarget(const Object& target);
  int SetPlayingTarget(const Object& target, bool playing);
  bool IsTweening(const Object& target) const;
  void KillAll(bool complete);

  /// Drops every tween without callbacks (a new Runtime starts clean).
  void Reset();
  /// One update pass over the tweens of `phase` (the Runtime's tween systems call it).
  void Update(TweenUpdate phase);

 private:
  TweenManager() = default;
  static constexpr std::uint32_t kChunk = 256;
  TweenNode& At(std::uint32_t index) { return _chunks[index / kChunk][index % kChunk]; }
  const TweenNode& At(std::uint32_t index) const { return _chunks[index / kChunk][index % kChunk]; }
  void Step(TweenNode& root, double delta);
  void Run(TweenNode& root, double time);
  void Settle(TweenNode& root);
  void RestartNow(TweenNode& root);
  void Goto(TweenNode& node, double time, double runs, bool callbacks, TweenNode& root);
  void Forward(TweenNode& node, double time, double runs, bool callbacks, TweenNode& root);
  void Backward(TweenNode& node, double time, double runs, TweenNode& root);
  void ApplyLoop(TweenNode& node, double loopTime, double runs, bool callbacks, TweenNode& root);
  void MoveChildren(TweenNode& sequence, double time, double runs, bool callbacks, TweenNode& root);
  void BeginLoop(TweenNode& node, double runs, TweenNode& root);
  void Compact();
  void Free(std::uint32_t index);

  // Slots in chunks that never move: update passes walk them nearly in memory order.
  std::vector<std::unique_ptr<TweenNode[]>> _chunks;
  std::uint32_t _count = 0;
  std::vector<std::uint32_t> _free;
  // Top-level tweens in creation order, one list per update phase.
  std::vector<std::uint32_t> _roots[3];
  bool _dirty = false;    // a list holds killed, nested or moved tweens
  bool _walking = false;  // an update pass is going through a list
};

}  // namespace engine::detail
