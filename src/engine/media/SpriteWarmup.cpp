/*
 * Keeps one process-wide list of requests: Request appends to it, Take hands over the whole list,
 * and the reset empties it.
 */
#include "engine/media/SpriteWarmup.h"

#include "engine/core/ProcessWide.h"

namespace engine {
namespace {

std::vector<SpriteWarmupRequest>& Pending() {
  static std::vector<SpriteWarmupRequest> pending;
  return pending;
}

const ProcessWideReset kReset{[] { Pending().clear(); }};

}  // namespace

void SpriteWarmup::Request(std::string sprite, Vector2 screenPixels, bool flipX) {
  Pending().push_back({std::move(sprite), screenPixels, flipX});
}

std::vector<SpriteWarmupRequest> SpriteWarmup::Take() {
  std::vector<SpriteWarmupRequest> taken;
  // The swap leaves the shared list empty without copying any request.
  taken.swap(Pending());
  return taken;
}

}  // namespace engine
