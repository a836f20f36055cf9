#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class UI_State_Group;

/// A cell that sells one jewel pack through the store.
class JewelItem : public Component {
public:
    /// Hides the cell for an unknown product.
    void Init(std::string productId);
    void Refresh() { Init(_productId); }
    void PurchaseJewel(const std::string& strProductID);

    Ref<UI_State_Group> _stateGroup;
    Ref<Image> _itemImg;
    Ref<Button> _purchaseButton;
    Ref<Text> _rewardJewelText, _costText, _tag2Text;
    /// Says that a double offer is made only once.
    Ref<Node> _remainPanel;

private:
    void OnIAPSuccess();

    std::string _productId;
    /// Of the pack being bought: by the time of its flight, the cell shows the plain pack in place of a double one.
    int _rewardAmount = 0;
};

}  // namespace game
