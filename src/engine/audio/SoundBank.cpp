/*
 * Keeps effects and music tracks in two maps by name and makes clips from whichever holds the
 * name. One bank is current for the whole process, held with the set of missing names already
 * warned about.
 */
#include "engine/audio/SoundBank.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

#include <set>

namespace engine {

namespace {

SoundBank& CurrentBank() {
  static SoundBank bank;
  return bank;
}

std::set<std::string, std::less<>>& ReportedMissing() {
  static std::set<std::string, std::less<>> names;
  return names;
}

// Both are cleared together, so a name reported before the reset can be reported again after it.
const ProcessWideReset kReset{[] {
  CurrentBank() = SoundBank();
  ReportedMissing().clear();
}};

}  // namespace

void SoundBank::Add(std::string name, SoundDesign design) { _designs[std::move(name)] = std::move(design); }

// The pointer refers into the map: adding other names leaves it valid, but replacing the whole
// bank does not.
const SoundDesign* SoundBank::Find(std::string_view name) const {
  const auto found = _designs.find(name);
  return found == _designs.end() ? nullptr : &found->second;
}

void SoundBank::AddTrack(std::string name, MusicTrack track) { _tracks[std::move(name)] = std::move(track); }

const MusicTrack* SoundBank::FindTrack(std::string_view name) const {
  const auto found = _tracks.find(name);
  return found == _tracks.end() ? nullptr : &found->second;
}

AudioClip SoundBank::Clip(std::string_view name) const {
  // Effects are looked up first, so an effect hides a track of the same name.
  if (const SoundDesign* design = Find(name)) return AudioClip(std::string(name), design->Length());
  if (const MusicTrack* track = FindTrack(name)) return AudioClip(std::string(name), static_cast<float>(track->length));
  // `second` is true only on the first insertion, which limits the warning to one per name.
  if (ReportedMissing().emplace(name).second)
    Log::Warning("No sound \"{}\" in data/sounds.json: the clip plays silent.", name);
  return AudioClip(std::string(name), 0.0f);
}

const SoundBank& SoundBank::Current() { return CurrentBank(); }

void SoundBank::SetCurrent(SoundBank bank) { CurrentBank() = std::move(bank); }

}  // namespace engine
