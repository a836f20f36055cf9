#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/core/RewardType.h"

namespace game {

/// One reward on a package card. An item's cell opens the item's information.
class PackageRewardItem : public Component {
public:
    void Init(RewardType rewardType, int itemIndex, int amount);
    /// "50" for a currency, "x3" for anything else.
    static std::string GetAmountFormattedText(RewardType rewardType, int amount);
    void ShowInfoPopup();

    Ref<Button> _infoButton;
    Ref<Image> _infoImg, _rewardImg;
    Ref<Text> _rewardAmount;

private:
    int _itemIndex = -1;
};

}  // namespace game
