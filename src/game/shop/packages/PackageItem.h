#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/data/shop/ShopIAPInfo.h"

namespace game {

class PackageRewardItem;
class UI_State_Group;

/// The card of a store package or a starter pack: its picture, its rewards and its price. A purchase does not change
/// the card; whoever holds it fills it again.
class PackageItem : public Component {
public:
    /// Hides the card for an unknown product.
    void Init(const std::string& productId);
    /// Throws when the rewards outnumber the cells.
    void Init_ForPackage(const ShopIAPInfo::Info& shopInfo);
    void OnButton_PurchasePackage(const std::string& strProductID);
    void OnButton_ShowItemDescription(int nItemIndex);

    Ref<Text> _title, _tag, _buttonText;
    std::vector<Ref<PackageRewardItem>> _rewardItems;
    Ref<Node> _tagPanel;
    Ref<Button> _purchaseButton;
    Ref<UI_State_Group> _buttonState;
    Ref<Image> _packageThumbnail;

private:
    void ShowRewards(const ShopIAPInfo::Info& shopInfo);
};

}  // namespace game
