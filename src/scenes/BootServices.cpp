#include "scenes/BootServices.h"

namespace game {
namespace {

engine::Task<void> CompletesAtOnce() { co_return; }

}  // namespace

std::vector<BootService> MakeBootServices(const GameSetup& /*setup*/) {
  return {
      {"quest registry", [] { return CompletesAtOnce(); }},
      {"notifications", [] { return CompletesAtOnce(); }},
      {"main quest repair", [] { return CompletesAtOnce(); }},
  };
}

}  // namespace game
