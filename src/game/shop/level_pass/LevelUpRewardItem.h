#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class UI_UserLevelUpRewardPopup;

/// The free or the premium reward of one level. The UI_State_Group of its node takes a LevelRewardItemBoxType, and
/// must hide each button in the states that do not wire it.
class LevelUpRewardItem : public Component {
public:
    /// The maps are from item index to count.
    void InitFree(UI_UserLevelUpRewardPopup& popup, const OrderedMap<int, int>& items);
    void InitPremium(UI_UserLevelUpRewardPopup& popup, int nJewelCount, int nEnergyCount,
                     const OrderedMap<int, int>& items);
    /// Wires the claim button, or else the unlock button.
    void SetButton(bool unlocked, bool isSpecial, int level);
    Vec3 GetClaimButtonPosition() const;

    void ClaimFreeRewards(int level);
    void ClaimPremiumRewards(int level);
    void OnButton_Unlock(int nLevel);
    void OnButton_ShowItemDescriptionPopup(int nItemIndex);

    Ref<Text> m_pText_Claim, m_pText_Unlock;
    Ref<Button> m_pButton_Claim, m_pButton_Unlock;
    /// Three slots, each an image and a button with the children "InfoButton" and "Count".
    std::vector<Ref<Node>> m_pItem;

protected:
    void Start() override;

private:
    /// Fills the slots from `firstSlot` on and hides those left over.
    void ShowItems(size_t firstSlot, const OrderedMap<int, int>& items);

    Ref<UI_UserLevelUpRewardPopup> sender;
};

}  // namespace game
