/*
 * Lays out a sequence's steps as start times on its node. Tweens go through the manager's Nest,
 * while pauses and callbacks edit duration and children directly. Each method returns the same
 * handle for chaining, and does nothing once the sequence can no longer be built.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {
namespace {

using detail::TweenManager;
using detail::TweenNode;

TweenNode* Buildable(detail::TweenId id) {
  TweenNode* node = TweenManager::Instance().FindActive(id);
  return node && TweenManager::Instance().CanBuild(*node) ? node : nullptr;
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
  if (TweenNode* node = Buildable(id())) TweenManager::Instance().Nest(*node, tween.id(), node->duration);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  // Using lastInsert rather than duration is what makes the step run alongside an earlier one.
  if (TweenNode* node = Buildable(id())) TweenManager::Instance().Nest(*node, tween.id(), node->lastInsert);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  if (TweenNode* node = Buildable(id())) TweenManager::Instance().Nest(*node, tween.id(), atSeconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenNode* node = Buildable(id())) node->duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  TweenNode* node = Buildable(id());
  if (!node) return *this;
  const double shift = std::max(seconds, 0.0f);
  // Children, end and lastInsert move together so later Append and Join calls still line up: steps
  // at 0 and 1 in a 2 s sequence, with 0.5 prepended, start at 0.5 and 1.5, and the end moves to
  // 2.5.
  for (TweenNode::Child& child : node->children) child.start += shift;
  node->duration += shift;
  node->lastInsert += shift;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenNode* node = Buildable(id()))
    node->children.push_back(TweenNode::Child{detail::TweenId::kNone, node->duration, std::move(callback), false});
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (TweenNode* node = Buildable(id())) {
    const double at = std::max(atSeconds, 0.0f);
    node->children.push_back(TweenNode::Child{detail::TweenId::kNone, at, std::move(callback), false});
    // A callback past the end lengthens the sequence so that the timeline reaches it.
    node->duration = std::max(node->duration, at);
  }
  return *this;
}

}  // namespace engine
