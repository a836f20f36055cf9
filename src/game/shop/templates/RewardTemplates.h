// The templates of the level pass, the collection book and the daily reward.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class UIManager;

/// Lays out the level pass, hidden, and gives it to the manager.
void AddLevelPass(UIManager& manager);
void BuildLevelPassUnlockPopup(Node& root);
void BuildCollectionBook(Node& root);
void BuildDailyRewardCanvas(Node& root);

/// Those that are made on demand.
void RegisterRewardTemplates();

}  // namespace game
