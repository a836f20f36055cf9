#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/core/RewardType.h"
#include "game/data/shop/ShopIAPInfo.h"
#include "game/player/enums/CyclePackageType.h"

namespace game {

class UI_State_Group;
class UI_State_Sprite;

/// The card of the daily, the weekly or the monthly package, which can be bought a few times in each period.
class ShopCyclePackageContent : public Component {
public:
    struct Reward {
        RewardType type = RewardType::None;
        int itemIndex = -1;
        int amount = 0;
    };

    static Ptr<const ShopIAPInfo::Info> ProductOf(CyclePackageType eType);
    /// What the card shows, one for each of its slots. Only the daily card has a slot for energy.
    static std::vector<Reward> RewardsOf(CyclePackageType eType);

    void Init(CyclePackageType eType);
    void RefreshCyclePackage(CyclePackageType eType) { Init(eType); }
    void OnButton_Purchase(const std::string& strProductID);
    void OnButton_ShowSoldOutToast();
    void OnButton_ShowItemInfo(int nItemIndex);

    Ref<Text> m_pText_Timer, m_pText_Title, m_pText_GreenButton, m_pText_All, m_pText_Quantity;
    // One entry for each slot.
    std::vector<Ref<Image>> m_pItemImageList, m_pItemInfoImageList;
    std::vector<Ref<Text>> m_pItemTextList;
    std::vector<Ref<Button>> m_pButton_ItemList;
    Ref<Button> m_pButton_GreenButton;
    Ref<UI_State_Group> m_pUI_Amount;
    Ref<UI_State_Sprite> m_pUI_PurchaseSprite;

protected:
    void Update() override;

private:
    void FillSlot(size_t slot, const Reward& reward);
    void ShowStock(int remaining);

    std::string m_strCyclePackageProductID;
    CyclePackageType m_eCurrentType = CyclePackageType::Daily;
    bool m_IsTimerOn = false;
};

}  // namespace game
