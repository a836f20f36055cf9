#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/core/RewardType.h"

namespace game {

/// A reward in a list: its icon, its amount and, for an item, a way to the item's information.
class SimpleRewardItemIcon : public Component {
public:
    void Initialize();
    void SetIcon(RewardType rewardType, int itemIdx, int amount);
    void SetAmountText(RewardType rewardType, int amount);
    /// The look of a reward that cannot be shown.
    void SetError();
    void OpenItemInfoPopup();

    /// Whether the information mark takes the tap instead of the icon.
    bool _infoIconIsButton = false;
    Ref<Image> _rewardItemIcon;
    /// Optional.
    Ref<Text> _amountText;
    Ref<Image> _rewardInfoIcon;

protected:
    void Awake() override { Initialize(); }

private:
    Ref<Button> _itemIconButton, _infoIconButton;
    int _itemIdx = 0;
    RewardType _currentRewardType = RewardType::None;
    bool _initialized = false;
};

}  // namespace game
