/*
 * Lists the loading sequence's services; each start function keeps a pointer to the caller's
 * setup, so the setup must outlive the returned list.
 */
#include "scenes/BootServices.h"

#include "scenes/QuestBoot.h"

namespace game {

std::vector<BootService> MakeBootServices(const GameSetup& setup) {
  const GameSetup* shared = &setup;
  return {
      {"quest registry", [shared] { return StartQuestRegistry(*shared); }},
      {"notifications", [shared] { return StartNotifications(*shared); }},
      {"main quest repair", [shared] { return RepairMainQuestLine(*shared); }},
  };
}

}  // namespace game
