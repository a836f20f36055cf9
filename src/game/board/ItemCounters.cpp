/*
 * Answers what a producing item can give and how often, and takes charges off the record that the
 * view shares with its cell. An index of -1 marks a kind that the item is not. Apart from the
 * merge and split getters, which answer -1 for an unbound view, the methods here need a bound
 * record.
 */
#include "game/board/Item.h"
#include "game/data/Metadata.h"

namespace game {
namespace {

// A record without a selector answers -1, which is how the random picks report that there is
// nothing to give.
int Pick(const Shared<ItemSelector>& selector) {
    return selector ? selector->SelectRandom() : -1;
}

}  // namespace

// The pointer leads into the record itself, so it must not outlive that record.
Ptr<const Item_RechargeInfo> Item::GetRechargeInfo() const {
    return _slotData->RechargeIndex != -1 ? &_slotData->RechargeInfo : nullptr;
}

int Item::GetRechargeRandomItem() const {
    return Pick(_slotData->RechargeInfo.CreatedRandomSelector);
}

// Leaves out extra charges: with 2 extra and 0 regular ones it answers 0.
int Item::GetRechargeClickCount() const {
    return GetRechargeInfo() ? _slotData->RechargeRemainCount : -1;
}

// With 1 extra and 5 regular charges, the first call leaves 0 and 5, the second 0 and 4. Check the
// count beforehand, as nothing here stops at zero.
void Item::SetRechargeClickCountMinus() {
    if (_slotData->ExtraRechargeCount > 0) {
        --_slotData->ExtraRechargeCount;
    } else if (GetRechargeInfo()) {
        --_slotData->RechargeRemainCount;
    }
}

int Item::GetSelfRechargeRandomItem() const {
    return Pick(_slotData->SelfRechargeInfo.CreatedRandomSelector);
}

int Item::GetSelfRechargeClickCount() const {
    return _slotData->SelfRechargeIndex != -1 ? _slotData->SelfRechargeRemainCount : -1;
}

void Item::SetSelfRechargeClickCountMinus() {
    if (_slotData->SelfRechargeIndex != -1) --_slotData->SelfRechargeRemainCount;
}

Ptr<const Item_DisposeInfo> Item::GetDisposeInfo() const {
    return _slotData->DisposeIndex != -1 ? &_slotData->DisposeInfo : nullptr;
}

int Item::GetDisposeRandomItem() const {
    return Pick(_slotData->DisposeInfo.CreatedRandomSelector);
}

int Item::GetDisposeClickCount() const {
    return GetDisposeInfo() ? _slotData->DisposeRemainCount : -1;
}

void Item::SetDisposeClickCountMinus() {
    if (GetDisposeInfo()) --_slotData->DisposeRemainCount;
}

Ptr<const Item_ChestInfo> Item::GetChestInfo() const {
    return _slotData->ChestIndex != -1 ? &_slotData->ChestInfo : nullptr;
}

int Item::GetChestRandomItem() const {
    return _slotData->ChestOpened ? Pick(_slotData->ChestInfo.CreatedRandomSelector) : -1;
}

int Item::GetChestClickCount() const {
    return GetChestInfo() ? _slotData->ChestRemainCount : -1;
}

void Item::SetChestClickCountMinus() {
    if (GetChestInfo()) --_slotData->ChestRemainCount;
}

int Item::GetMergeItemIndex() const {
    return _slotData ? _slotData->MergeIndex : -1;
}

int Item::GetSplitItemIndex() const {
    return _slotData ? Metadata::IngameItem.GetInfo(_slotData->ItemIndex)->splited_idx : -1;
}

}  // namespace game
