/*
 * Collects save problems from two sources: the current store is asked afresh on each call, while
 * an unreadable record is remembered here until it is replaced or reset. Swapping the store
 * therefore changes the first kind of answer but not the second.
 */
#include "engine/prefs/SaveStatus.h"

#include "engine/core/ProcessWide.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

std::optional<SaveStatus::Problem>& Unreadable() {
  static std::optional<SaveStatus::Problem> problem;
  return problem;
}

const ProcessWideReset gReset{[] { Unreadable().reset(); }};

}  // namespace

std::optional<SaveStatus::Problem> SaveStatus::StoreMovedAside() {
  const auto& found = PlayerPrefs::Store().OpenProblemFound();
  if (!found) return std::nullopt;
  return Problem{found->reason, found->backupPath};
}

const std::optional<SaveStatus::Problem>& SaveStatus::RecordUnreadable() { return Unreadable(); }

std::optional<SaveStatus::Problem> SaveStatus::SavesFailing() {
  const auto& error = PlayerPrefs::Store().LastFlushError();
  if (!error) return std::nullopt;
  // The backup path stays empty because a failed flush moves no file.
  return Problem{*error, {}};
}

bool SaveStatus::Any() { return StoreMovedAside() || RecordUnreadable() || SavesFailing(); }

// A later problem replaces the earlier one.
void SaveStatus::SetRecordUnreadable(Problem problem) { Unreadable() = std::move(problem); }

}  // namespace engine
