#include "scenes/DiveFish.h"

#include "dive/AliveFishManager.h"
#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "dive/FishSounds.h"
#include "dive/Medusa.h"
#include "dive/MedusaStingView.h"
#include "dive/PlayerPresenter.h"
#include "dive/Shark.h"
#include "dive/SharkChargeArrow.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace game {

namespace {

// Each kind swims in a few small schools: enough to find, few enough to stay a hunt.
constexpr int kSchools = 3;
constexpr int kSchoolSize = 3;
constexpr float kSchoolSpread = 2.5f;
constexpr float kStartGap = 0.25f;   // between neighbours at the start
constexpr float kSharkBerth = 2.0f;  // round a shark at the start
constexpr float kFishDrag = 1.0f;

constexpr float kSpriteSize = 1.25f;  // world units of a scale-1 fish, as the presenter draws it

// A ring of `fill` round the shark, drawn as a line in the warning's plane.
SharkChargeArrow& ChargeRing(const std::string& name, engine::Transform& parent, float radius, float width,
                             engine::Color from, engine::Color to) {
  engine::GameObject& object = engine::CreateGameObject(name, &parent);
  auto& line = object.AddComponent<engine::LineRenderer>();
  line.useWorldSpace = false;
  line.startWidth = width;
  line.endWidth = width;
  line.startColor = from;
  line.endColor = to;
  line.sortingOrder = 8;
  auto& ring = object.AddComponent<SharkChargeArrow>();
  ring._line = &line;
  ring._radius = radius;
  return ring;
}

// The shark's wind-up warning: a faint red ring round the shark and the charge arc
// closing over it, from amber to red.
void BuildSharkWarning(engine::GameObject& fish, Shark& shark, float scale) {
  const float radius = kSpriteSize * scale * 0.62f;
  engine::GameObject& warning = engine::CreateGameObject("SharkWarning", &fish.transform());
  warning.transform().SetLocalPosition({0.0f, 0.0f, -0.1f});
  const engine::Color faint{1.0f, 0.2f, 0.15f, 0.35f};
  ChargeRing("Track", warning.transform(), radius, 0.07f, faint, faint).SetFill(1.0f);
  shark._arrow = &ChargeRing("ChargeArrow", warning.transform(), radius, 0.16f, {1.0f, 0.75f, 0.1f, 1.0f},
                             {1.0f, 0.15f, 0.1f, 1.0f});
  warning.SetActive(false);
}

// The jellyfish's sting: a ring round it that throbs, then flashes out to the reach.
void BuildStingView(engine::GameObject& fish, Medusa& medusa) {
  engine::GameObject& ringObject = engine::CreateGameObject("Sting", &fish.transform());
  ringObject.transform().SetLocalPosition({0.0f, 0.0f, 0.05f});
  auto& ring = ringObject.AddComponent<engine::SpriteRenderer>();
  ring.sprite = "dive_sting";
  ring.sortingOrder = 5;
  auto& view = fish.AddComponent<MedusaStingView>();
  view._ring = &ring;
  view._radius = medusa._radius;
  engine::Ref<MedusaStingView> owner = &view;
  medusa._onAttackStart.Bind(owner, &MedusaStingView::OnAttackStart).Release();
  medusa._onAttack.Bind(owner, &MedusaStingView::OnAttack).Release();
}

struct Band {
  float top = 0.0f;     // world y
  float bottom = 0.0f;  // world y
};

// Where the fish of the dive start: off the spots where the diver enters the water, and
// apart from every fish placed before (bodies placed overlapping shove each other at
// the first step, and a shark's touch hurts whatever it meets).
class StartSpots {
 public:
  StartSpots(std::vector<engine::Vector2> entries, float clearance)
      : _entries(std::move(entries)), _clearance(clearance) {}

  /// The first of a few places from `draw` that is clear by `entryMargin` more than the
  /// entries' clearance; when none is (a crowded or small home), the least crowded.
  template <class Draw>
  engine::Vector2 Pick(Draw draw, float radius, float entryMargin = 0.0f) const {
    constexpr int kTries = 16;
    engine::Vector2 best = draw();
    float bestCrowding = Crowding(best, radius, entryMargin);
    for (int i = 1; i < kTries && bestCrowding > 0.0f; ++i) {
      const engine::Vector2 at = draw();
      if (const float crowding = Crowding(at, radius, entryMargin); crowding < bestCrowding) {
        best = at;
        bestCrowding = crowding;
      }
    }
    return best;
  }

  /// A fish of `radius` now starts at `at`.
  void Take(engine::Vector2 at, float radius) { _taken.push_back({at, radius}); }

 private:
  // How far `at` lies inside the entries' clear zone plus how deep a fish there would
  // sit in the fish already placed; 0 when it is clear of both.
  float Crowding(engine::Vector2 at, float radius, float entryMargin) const {
    float crowding = 0.0f;
    for (const engine::Vector2 entry : _entries)
      crowding = std::max(crowding, _clearance + entryMargin - (entry - at).magnitude());
    float overlap = 0.0f;
    for (const auto& [where, size] : _taken) overlap = std::max(overlap, size + radius - (where - at).magnitude());
    return crowding + overlap;
  }

  std::vector<engine::Vector2> _entries;
  float _clearance;
  std::vector<std::pair<engine::Vector2, float>> _taken;
};

bool IsShark(const Fish& fish) { return fish._fishInfo.HasPart("Shark"); }

// Sharks hunt alone: in a school they would ram one another.
int SchoolSize(const Fish& fish) { return IsShark(fish) ? 1 : kSchoolSize; }

// The room a fish takes at the start: its half length and a gap, wider round a shark,
// so that nothing starts within its touch.
float StartRoom(const Fish& fish) {
  return fish._fishMovement._colliderSize.x * 0.5f + (IsShark(fish) ? kSharkBerth : kStartGap);
}

}  // namespace

FishPresenter& SpawnFish(const Fish& fish, engine::Vector2 position) {
  engine::GameObject& object = engine::CreateGameObject("Fish " + fish.Name());
  object.transform().SetPosition({position.x, position.y, 0.0f});
  auto& body = object.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0.0f);
  body.SetDrag(kFishDrag);
  body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
  object.AddComponent<engine::CapsuleCollider2D>();
  auto& presenter = object.AddComponent<FishPresenter>();
  if (fish._fishInfo._behaviour == Fish::Behaviour::Aggresive) {
    engine::GameObject& marker = engine::CreateGameObject("Marker", &object.transform());
    marker.transform().SetLocalPosition({0.0f, 0.4f + fish._fishView._scale * 0.6f, -0.1f});
    auto& sign = marker.AddComponent<engine::SpriteRenderer>();
    sign.sprite = "ui_warning";
    sign.size = {0.4f, 0.4f};
    sign.sortingOrder = 8;
    presenter._marker = &marker;
  }
  presenter.SetFish(fish);
  if (Shark* shark = presenter.Part<Shark>()) BuildSharkWarning(object, *shark, fish._fishView._scale);
  if (Medusa* medusa = presenter.Part<Medusa>()) BuildStingView(object, *medusa);
  return presenter;
}

std::vector<FishPresenter*> BuildDiveFish(const DiveLevel& level, const std::vector<const Fish*>& catalogue,
                                          PlayerPresenter* player) {
  engine::GameObject& managerObject = engine::CreateGameObject("AliveFishManager");
  auto& manager = managerObject.AddComponent<AliveFishManager>();
  manager._player = player;
  auto& source = managerObject.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.outputAudioMixerGroup = std::string(engine::AudioMixer::kSoundsGroup);
  auto& sounds = managerObject.AddComponent<FishSounds>();
  sounds._source = &source;
  const engine::SoundBank& bank = engine::SoundBank::Current();
  sounds._deathSounds = {bank.Clip("fish_death_0"), bank.Clip("fish_death_1")};
  sounds._knifeSounds = {bank.Clip("fish_knife_hurt_0"), bank.Clip("fish_knife_hurt_1")};
  sounds._harpoonSounds = {bank.Clip("fish_harpoon_bounce")};
  sounds._butcheringSounds = {bank.Clip("fish_butchering")};

  std::vector<FishPresenter*> fish;
  const float surface = level._surfaceLevel;
  StartSpots spots(level.EntryPoints(), level._cutScene._fishClearance);
  for (const Fish* entry : catalogue) {
    // The areas that reach into the fish's depth band, cut down to it.
    std::vector<std::pair<const DiveLevel::Area*, Band>> homes;
    for (const DiveLevel::Area& area : level._areas) {
      if (!area._fish) continue;
      const float top = std::min(area._rect.yMax(), surface - entry->_depth._min);
      const float bottom = std::max(area._rect.yMin(), surface - entry->_depth._max);
      if (top > bottom) homes.push_back({&area, {top, bottom}});
    }
    if (homes.empty()) {
      engine::Log::Warning("no fish area reaches the depths of " + entry->Name());
      continue;
    }
    const float radius = StartRoom(*entry);
    for (int school = 0; school < kSchools; ++school) {
      const auto& [area, band] = homes[static_cast<std::size_t>(school) % homes.size()];
      const auto inArea = [area = area, band = band](engine::Vector2 at) {
        return engine::Vector2{std::clamp(at.x, area->_rect.xMin(), area->_rect.xMax()),
                               std::clamp(at.y, band.bottom, band.top)};
      };
      const auto draw = [area = area, band = band] {
        return engine::Vector2{engine::Random::Range(area->_rect.xMin(), area->_rect.xMax()),
                               engine::Random::Range(band.bottom, band.top)};
      };
      // A school keeps off the entry spots by its whole spread, which leaves long fish room.
      const float spread = kSchoolSpread + 2.0f * radius;
      const engine::Vector2 centre = spots.Pick(draw, 0.0f, spread);
      for (int i = 0; i < SchoolSize(*entry); ++i) {
        const engine::Vector2 at =
            spots.Pick([&] { return inArea(centre + engine::Random::insideUnitCircle() * spread); }, radius);
        spots.Take(at, radius);
        fish.push_back(&SpawnFish(*entry, at));
      }
    }
  }
  return fish;
}

}  // namespace game
