/*
 * Registers three builders with the kit by name; AddLevelPass, which takes the manager instead of
 * a root, isn't among them.
 */
#include "game/shop/templates/RewardTemplates.h"

#include "game/ui/kit/Kit.h"

namespace game {

void RegisterRewardTemplates() {
    kit::Register("Common_Levelup_Reward_Popup", BuildLevelPassUnlockPopup);
    kit::Register("Collectionbook", BuildCollectionBook);
    kit::Register("Canvas_DailyReward", BuildDailyRewardCanvas);
}

}  // namespace game
