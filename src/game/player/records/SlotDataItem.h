#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/data/ItemSelector.h"

namespace game {

/// What a tap on a generator makes.
struct Item_RechargeInfo {
    int Index = 0;
    Shared<ItemSelector> CreatedRandomSelector;
};

/// What a self-producing item makes.
struct Item_SelfRechargeInfo {
    Shared<ItemSelector> CreatedRandomSelector;
};

/// What a use-up item makes, and what it leaves behind (-1 for nothing).
struct Item_DisposeInfo {
    Shared<ItemSelector> CreatedRandomSelector;
    int DestroyNextIndex = 0;
};

/// What a chest gives out.
struct Item_ChestInfo {
    /// How long the chest takes to open, in seconds despite the name.
    std::int64_t OpenedTimeTicks = 0;
    Shared<ItemSelector> CreatedRandomSelector;
};

/// The saved state of an item, be it on the board, in storage or being cooked. A default record is an empty slot.
///
/// A view shares its slot's record rather than copying it: writing through the view writes the save.
/// Times are ticks of the local clock; where the default is -1, that means "not running".
struct SlotDataItem {
    bool IsEmpty() const { return ItemIndex == -1; }
    bool IsInBubble() const { return BubbleEndTicks != -1; }
    /// Neither under dust, nor boxed, nor locked.
    bool IsUncovered() const { return !IsDust && !IsBox && !IsLock; }
    /// Whether the item can be handed to a guest.
    bool IsUsable() const { return IsUncovered() && !IsInBubble(); }

    // Saved.
    std::string UID;
    int SlotIndex = -1;
    int ItemIndex = -1;
    int RechargeRemainCount = 0;
    std::int64_t LastRechargeTimeTicks = 0;
    std::int64_t RechargeCooltimeTicks = -1;
    /// Bonus taps, which cost neither energy nor a charge.
    int ExtraRechargeCount = 0;
    int SelfRechargeRemainCount = 0;
    std::int64_t LastSelfRechargeTimeTicks = 0;
    std::int64_t SelfRechargeCooltimeTicks = -1;
    int DisposeRemainCount = -1;
    std::int64_t DisposeTimeTicks = 0;
    /// When the chest's opening ends.
    std::int64_t ChestOpenTimeTicks = -1;
    int ChestRemainCount = -1;
    bool ChestOpened = false;
    bool IsDust = false;
    bool IsBox = false;
    bool IsLock = false;
    std::int64_t BubbleEndTicks = -1;

    // Not saved: UserData_Board::SetClientInfo fills these from the item's table rows.
    int RechargeIndex = -1;
    int SelfRechargeIndex = -1;
    int DisposeIndex = -1;
    int ChestIndex = -1;
    int TabRewardIndex = -1;
    int SpecialMergeIndex = -1;
    int MergeActionType = -1;
    int CookerIndex = -1;
    int Level = -1;
    std::string Category;
    /// The chain's next level, or -1 when there is none.
    int MergeIndex = 0;
    std::string SpriteName;
    Item_RechargeInfo RechargeInfo;
    Item_SelfRechargeInfo SelfRechargeInfo;
    Item_DisposeInfo DisposeInfo;
    Item_ChestInfo ChestInfo;
};

}  // namespace game
