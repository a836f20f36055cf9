#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/data/progress/UserLevelPassGroupInfo.h"

namespace game {

/// Sells the premium track of one group of levels. The level pass hears of the purchase from the store's grant.
class UI_UserLevelUpRewardUnlockPopup : public Component {
public:
    void Init(int nGroupID);
    void OnButton_Close();
    /// Closes without waiting for the store. A group that is already bought is not sold again.
    void OnButton_Purchase(Ptr<const UserLevelPassGroupInfo::Info> pGroupInfo);

    Ref<Text> m_pText_Title, m_pText_Desc, m_pText_LevelText, m_pText_DescSpecial;
    Ref<Button> m_pButton_Close, m_pButton_Purchase;
    Ref<Text> m_pText_Price;
};

}  // namespace game
