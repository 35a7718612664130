#pragma once

namespace game {

class Quest;

/// Gems a main-line quest (or any wasabi board stage) pays, straight into the wallet.
inline constexpr int kQuestGems = 3;

/// The reward of a finished quest: its list's chest when the list pays with chests,
/// else `gems` (0 pays nothing).
void PayQuestReward(const Quest& quest, int gems);
/// Adds `gems` straight to the balance.
void PayQuestGems(int gems);

}  // namespace game
