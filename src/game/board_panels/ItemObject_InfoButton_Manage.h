#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/core/RewardType.h"

namespace game {

/// Makes the button on its node open an item's information, and can show a reward with its amount on it.
class ItemObject_InfoButton_Manage : public Component {
public:
    void Init(int nItemIndex);
    /// Draws items, energy and experience. Only an item can be tapped.
    void Init(RewardType eRewardType, int nItemIndex, int nItemCount);
    void OnButton_Create_ItemObject_Description_Popup();

    Ref<Image> m_pItemImage;
    Ref<Node> m_pInfoButton;
    /// Needed only for rewards.
    Ref<Text> m_pText_Count;

private:
    void OpenOnTap(int itemIndex);

    int m_nItemIndex = 0;
};

}  // namespace game
