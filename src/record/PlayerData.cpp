#include "record/PlayerData.h"

#include "engine/core/ProcessWide.h"

namespace game {

std::unique_ptr<PlayerData> PlayerData::Instance;

namespace {
const engine::ProcessWideReset gReset{[] { PlayerData::Instance.reset(); }};
}  // namespace

}  // namespace game
