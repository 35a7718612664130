#pragma once

#include "bar/BarLayout.h"
#include "bar/CustomerSpawner.h"
#include "quests/QuestLibrary.h"

#include <vector>

namespace game {

/// One quest guest per food quest of `library`, in list order, each in the next of the
/// layout's quest looks: the guest comes while its quest is active and orders its dish.
std::vector<CustomerSpawner::QuestCustomerTemplate> QuestGuestTemplates(const QuestLibrary& library,
                                                                          const BarLayout& layout);

/// Connects the evening to the quest registry: the quest guests come for the active
/// quests and for those started during the evening, and a player still in the tutorial
/// moves on along the main line when the evening ends.
void ConnectQuestGuests(CustomerSpawner& spawner, const QuestLibrary& library, const BarLayout& layout);

}  // namespace game
