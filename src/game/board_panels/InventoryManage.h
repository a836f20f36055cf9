#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/player/enums/InventorySortType.h"

namespace game {

class DataStack_InGame;
class ItemIconManage;
class ScrollViewSizeFitter;
class UI_State_Group;

/// The inventory screen. It only shows the player's inventory: the board's picking opens it, stores items and takes
/// them out, and every change comes back as UpdateInventory.
class InventoryManage : public Component {
public:
    void Init();
    void UpdateInventory();
    /// Refused before the inventory's order wave, and during a tutorial step about something else.
    void OpenInventory();
    /// Also returns to the order-target sort.
    void CloseInventory();

    void SetInventoryActiveTrue() { m_pInventoryButton->SetActive(true); }
    /// Shows the inventory button from its order wave on.
    void CheckInventoryButtonActive();
    /// The first cell; empty when there is none.
    Ref<Node> GetFirstSlot() const;

    void OnButton_ShowBoardSortList() { ShowSortList(true); }
    void OnButton_CloseSortList() { ShowSortList(false); }
    void OnButton_SetBoardSortList(InventorySortType eSortType);
    void OnButton_ChangeTabButton();
    void OnCurrencyChanged();

    Ref<Node> m_pObject_CategoryDim;
    /// The button beside the board.
    Ref<Node> m_pInventoryButton;
    Ref<Node> m_pObject_CategoryList;
    Ref<Node> m_pObject_ItemScroll;
    Ref<Node> m_pObject_TopBlur, m_pObject_BottomBlur;
    Ref<UI_State_Group> m_pState_Tab;
    /// Index_0 plus the sort type.
    Ref<UI_State_Group> m_pBoardCategory;
    Ref<Button> m_pCommonDim, m_pCategoryDim, m_pCategoryButton;
    Ref<Text> m_pCategoryButtonText;
    /// Stored items over open places.
    Ref<Text> m_pInventoryIconText;
    /// In the order of InventorySortType.
    std::vector<Ref<Button>> m_pBoardCategoryButtonList;
    Ref<ScrollViewSizeFitter> m_pBoardSizeFitter;
    Ref<ScrollRect> m_pBoardScrollRect;
    Ref<Text> _skipTicket;
    Ref<Button> _cookBoosterButton;

    static const char* SortTextKey(InventorySortType sortType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetOpen(bool isOpen);
    void ShowSortList(bool isShown);
    void ShowSortType(InventorySortType sortType);
    void DrawCells();
    ItemIconManage& CellAt(int position);

    std::vector<Ref<ItemIconManage>> _itemIcons;
    Shared<DataStack_InGame> _dataStack;
    bool m_IsInventoryOpen = false;
    InventorySortType m_eCurrentBoardSortType = InventorySortType::QuestTarget;
    int m_nCurrentBoardInventorySlotCount = 0;
};

}  // namespace game
