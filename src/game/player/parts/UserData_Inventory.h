#pragma once

#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/player/enums/InventorySortType.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/InventoryDataItem.h"

namespace game {

/// The store beside the board: its open slots, the slots for sale, and the items in it, whose timers stand still.
class UserData_Inventory : public StoredPart {
public:
    explicit UserData_Inventory(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    using StoredPart::ApplyData;
    void ApplyData(Shared<InventoryDataItem> data);

    /// Lists the prices of the slots that the player's level allows to buy.
    void CheckInventorySlot_byLevel();
    /// Opens the slots that come free with the player's level.
    void LevelUpInventoryData();
    /// Buys the slot sold at that price. The caller checks that the player can pay.
    void UnlockMostLowInventroyJewelCountSlot(int nJewelCount);

    /// Does nothing when the inventory is full. The caller empties the board slot.
    void AddInventoryData_FromBoard(Shared<SlotDataItem> pSlotData);
    /// Returns a stored item to the first empty board slot, or says that there is none.
    void AddBoardData_FromInventory(const std::string& strUID);
    /// Removes the first item of that index.
    void DeleteInventoryData_byItemIndex(int nItemIndex);
    void SetSortInventory(InventorySortType eSortType);
    /// Items that compare equal keep their order.
    void SortInventorySlotData();

    /// The usable items of that index.
    int GetQuestItemCount_byKey(int nQuestItemIndex) const;
    int GetOpenInventorySlotCount() const;
    /// The slots that can be bought now.
    int GetRemainInventorySlotCount() const;
    /// -1 when no slot can be bought.
    int GetMostLowInventoryJewelCount() const;
    std::vector<Shared<SlotDataItem>> GetItemIndexList() const;
    bool IsRemainEmptyInventorySlot() const;

    Shared<InventoryDataItem> inventoryDataItem;
    InventorySortType SortType = InventorySortType::QuestTarget;

private:
    void ReturnToBoard(const InventorySlotItem& stored, int slotIndex);
};

}  // namespace game
