/*
 * Builds the board that a new player starts with from the GameDefine tables. MakeStartingBoard
 * reads the clock once and hands that time to MakeSlot for each slot index, so the start times of
 * the whole board agree. MakeSlot sets the cell's flags and, where the table names an item, lets
 * Charge fill in its counters.
 */
#include "game/player/StartingBoard.h"

#include <fmt/format.h>

#include "engine/base/DateTime.h"
#include "game/core/Lookup.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"

namespace game {

namespace {

constexpr int kBoxLookCount = 4;
/// The generator here is the one that the introduction teaches with; it starts with the fixed rules' charges.
constexpr int kFirstGeneratorSlot = 45;

void Charge(SlotDataItem& slot, const IngameItemInfo::Info& item, DateTime now) {
    if (const auto recharge = item.CachedRechargeInfo()) {
        // Both conditions must hold: an item of another level in this slot, or the same item in
        // another slot, starts with its own recharge_max_value.
        const bool isFirstGenerator =
            slot.SlotIndex == kFirstGeneratorSlot && item.level == IngameItemInfo::kFirstWorkingLevel;
        slot.RechargeRemainCount = isFirstGenerator ? GameDefine::mainboard_init_generate_recharge_max_value.at(0)
                                                    : recharge->recharge_max_value;
        slot.LastRechargeTimeTicks = now.Ticks();
    }
    if (const auto selfRecharge = item.CachedSelfRechargeInfo()) {
        slot.LastSelfRechargeTimeTicks = now.Ticks();
        slot.SelfRechargeCooltimeTicks = now.AddSeconds(selfRecharge->cooltime).Ticks();
    }
    if (const auto dispose = item.CachedDisposeInfo()) slot.DisposeRemainCount = dispose->use_count;
    if (const auto chest = item.CachedChestInfo()) slot.ChestRemainCount = chest->use_count;
}

Shared<SlotDataItem> MakeSlot(int slotIndex, DateTime now) {
    const int itemIndex = GameDefine::mainboard_init_items.at(slotIndex);
    const int box = GameDefine::mainboard_init_boxes.at(slotIndex);
    const auto slot = MakeShared<SlotDataItem>();
    // The ticks are the same for the whole board and two slots may hold the same item, so the slot
    // index keeps the UIDs apart.
    slot->UID = fmt::format("{}_{}_{}", now.Ticks(), itemIndex, slotIndex);
    slot->SlotIndex = slotIndex;
    slot->IsDust = ListContains(GameDefine::mainboard_init_dust_slots, slotIndex);
    // Box number 4 still makes a boxed cell; 0 or 5 does not.
    slot->IsBox = box >= 1 && box <= kBoxLookCount;
    slot->IsLock = ListContains(GameDefine::mainboard_level_locked_slots, slotIndex);
    // Item 0 is an empty cell: it keeps its flags and UID, and needs no metadata.
    if (itemIndex == 0) return slot;
    slot->ItemIndex = itemIndex;
    Charge(*slot, *Metadata::IngameItem.GetInfo(itemIndex), now);
    return slot;
}

}  // namespace

Shared<BoardDataItem> MakeStartingBoard() {
    const DateTime now = DateTime::Now();
    const auto board = MakeShared<BoardDataItem>();
    for (int index = 0; index < BoardDataItem::kSlotCount; ++index) board->SlotData[index] = MakeSlot(index, now);
    return board;
}

}  // namespace game
