/*
 * Holds the live player record and reports its absence once per run.
 */
#include "record/PlayerData.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

namespace game {

std::unique_ptr<PlayerData> PlayerData::Instance;

namespace {
bool gReportedNotLoaded = false;
// Clears the flag along with the record, so the next run can log the error again.
const engine::ProcessWideReset gReset{[] {
  PlayerData::Instance.reset();
  gReportedNotLoaded = false;
}};
}  // namespace

PlayerData* PlayerData::Loaded(std::string_view who) {
  if (!Instance && !gReportedNotLoaded) {
    gReportedNotLoaded = true;
    engine::Log::Error("{}: the player record is not loaded; new-player values are read and changes are dropped", who);
  }
  return Instance.get();
}

}  // namespace game
