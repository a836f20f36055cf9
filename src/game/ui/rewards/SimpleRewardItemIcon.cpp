/*
 * Fills one reward icon and decides whether the icon itself or the information mark takes the tap.
 * SetIcon and SetError both run Initialize first, so they work even before Awake has looked up the
 * buttons. SetIcon also keeps the item index, which OpenItemInfoPopup later hands to the popup.
 */
#include "game/ui/rewards/SimpleRewardItemIcon.h"

#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/core/utils/FormatUtils.h"
#include "game/ui/CommonUIHelper.h"

namespace game {

void SimpleRewardItemIcon::Initialize() {
    if (_initialized) return;
    _itemIconButton = _rewardItemIcon->GetComponent<Button>();
    _infoIconButton = GetNode().FindDescendant("InfoButton")->GetComponent<Button>();
    _infoIconButton->SetInteractable(_infoIconIsButton);
    _itemIconButton->SetInteractable(!_infoIconIsButton);
    _initialized = true;
}

void SimpleRewardItemIcon::SetIcon(RewardType rewardType, int itemIdx, int amount) {
    Initialize();
    _itemIdx = itemIdx;
    _currentRewardType = rewardType;
    SetAmountText(rewardType, amount);
    _rewardItemIcon->SetSprite(SpriteManager::Instance()->GetSprite(rewardType, itemIdx));

    const bool isItem = _currentRewardType == RewardType::Item;
    _infoIconButton->GetNode().SetActive(isItem);
    // This undoes SetError, which switches both buttons off. When the icon is the button, it
    // answers taps for items alone; when the mark is, the line above has already hidden it for
    // other rewards.
    if (_infoIconIsButton)
        _infoIconButton->SetInteractable(true);
    else
        _itemIconButton->SetInteractable(isItem);
}

void SimpleRewardItemIcon::SetAmountText(RewardType rewardType, int amount) {
    if (_amountText) _amountText->SetText(Pellwick::Utils::FormatUtils::GetAmountFormattedText(rewardType, amount));
}

void SimpleRewardItemIcon::SetError() {
    Initialize();
    _itemIconButton->SetInteractable(false);
    _infoIconButton->SetInteractable(false);
    _infoIconButton->GetNode().SetActive(false);
    _rewardItemIcon->SetSprite(SpriteManager::Instance()->GetSprite(""));
}

void SimpleRewardItemIcon::OpenItemInfoPopup() {
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(_itemIdx);
}

}  // namespace game
