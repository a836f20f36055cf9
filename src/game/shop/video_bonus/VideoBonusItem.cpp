/*
 * Draws one step of the ladder by comparing its number with the count of claimed steps. Init must
 * come first, since Refresh relies on the number it stores.
 */
#include "game/shop/video_bonus/VideoBonusItem.h"

#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

bool HasIcon(RewardType type) {
    using enum RewardType;
    return type == Jewel || type == Gold || type == Energy || type == Time_Skip_Cooking || type == Item;
}

}  // namespace

void VideoBonusItem::Init(int idx) {
    _idx = idx;
    const auto step = Metadata::VideoBonus.GetInfo(idx);
    GetNode().SetActive(static_cast<bool>(step));
    if (!step) return;
    // A reward of another type leaves the icon as it was; the state is still drawn.
    if (HasIcon(step->reward_type)) _rewardItem->SetIcon(step->reward_type, step->reward_id, step->reward_count);
    Refresh();
}

void VideoBonusItem::Refresh() {
    const int claimed = InfoManager::Instance()->Shop->RewardedVideoBonusIndex();
    // With 2 steps claimed, steps 1 and 2 get Index_3, step 3 gets Index_1 and step 4 onwards gets
    // Index_0.
    if (_idx <= claimed) return _stateGroup->ChangeState(eStateList::Index_3);
    _stateGroup->ChangeState(_idx - 1 == claimed ? eStateList::Index_1 : eStateList::Index_0);
}

Vec3 VideoBonusItem::GetPos() const {
    return _rewardItem->GetNode().WorldCenter();
}

}  // namespace game
