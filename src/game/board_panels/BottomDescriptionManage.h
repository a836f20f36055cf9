#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/board_panels/BottomDescriptionType.h"
#include "game/data/items/IngameItemInfo.h"
#include "game/player/enums/CookProgress.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class Bottom_CookInfoManage;
class DataStack_InGame;
class ItemIconManage;
class UI_State_Group;
class UI_State_Sprite;
struct SlotDataItem;

/// The panel below the board, which describes the selected item and offers what can be done with it.
///
/// The board moves on while a button is shown or an ad plays, so every action first checks that the cell still holds
/// the item in the state that was offered, and otherwise only redraws. The actions are in BottomDescriptionActions.cpp.
class BottomDescriptionManage : public UI_MonoBehaviour {
public:
    using ItemRow = Ptr<const IngameItemInfo::Info>;

    void Init();
    /// An empty cell leaves the panel as it is.
    void SetDescription(int slotIndex);
    void Setup(BottomDescriptionType eType, int slotIndex, int itemIndex);
    /// Changes only what is shown.
    void SetNone();
    /// Describes the cell as it is now, or nothing when it is empty.
    void Redraw(int slotIndex);

    /// The cell last described; -1 before the first.
    int CurrentSelectedSlot() const { return _currentSelectedSlot; }
    bool CanCook() const;

    // The views.
    void SetNormal(int slotIndex, int itemIndex);
    void SetChest(int slotIndex, int itemIndex);
    void SetBubble(ItemRow item, int slotIndex);
    void SetCook_Ready(int slotIndex) { SetCookUI(CookProgress::Ready, slotIndex); }
    void SetCook_Cooking(int slotIndex) { SetCookUI(CookProgress::Cooking, slotIndex); }
    void SetCook_Complete(int slotIndex) { SetCookUI(CookProgress::Complete, slotIndex); }
    void SetCookUI(CookProgress progress, int slotIndex);
    /// For the chains of generators and tools: the player must keep a working one, and the best one.
    bool CanBeSold(ItemRow item) const;
    void CheckAndCompleteTutorial_Sell();

    // The actions.
    void OnButton_Dump(int slotIndex, int itemIndex);
    void OnDump(ItemRow item, int slotIndex, int itemIndex);
    /// Changes nothing unless the cell is still empty and the gold still held.
    void OnButton_UnDoDump(int slotIndex, Shared<SlotDataItem> record, int itemIndex);
    void OnButton_Skip_byPaid(int slotIndex);
    void OnButton_Skip_byAD(int slotIndex);
    void SkipCooltimeByAd(int slotIndex);
    void OnButton_OpenChest(int slotIndex, int itemIndex);
    void SkipByJewel(int slotIndex, int itemIndex);
    void OnButton_SkipChestOpen_byAD(int slotIndex, int itemIndex);
    void OnDone_Skip_Chest_AD();
    void PopBubbleByJewel(int slotIndex);
    void PopBubble(Shared<SlotDataItem> record, int slotIndex);
    void OnButton_RemoveBubble_byAD(int slotIndex);
    void OnDone_RemoveBubble_AD();

    // Centres and sizes in the world, for the tutorial. Hidden elements answer too.
    Vec3 GetPos() const;
    Vec2 GetSize() const;
    Vec3 GetItemPos() const;
    Vec3 GetItemSellButtonPos() const;
    Vec2 GetItemSellButtonsize() const;
    Vec3 GetItemUnDiscardButtonPos() const;
    Vec2 GetItemUnDiscardButtonSize() const;
    Vec3 GetBubbleTimeSkipPos() const;
    Vec2 GetBubbleTimeSkipSize() const;
    Vec3 GetChestTimerSkipButtonPos() const { return GetBubbleTimeSkipPos(); }
    Vec2 GetChestTimerSkipButtonSize() const { return GetBubbleTimeSkipSize(); }
    Vec3 GetChestOpenButtonPos() const;
    Vec2 GetChestOpenButtonSize() const;
    Vec3 GetCookStartButtonPos() const;
    Vec2 GetCookStartButtonSize() const;
    Vec3 GetCookSkipButtonPos() const;
    Vec2 GetCookSkipButtonSize() const;
    Vec3 GetCookBoostButtonPos() const;
    Vec3 GetCookDoneButtonPos() const;
    Vec2 GetCookDoneButtonSize() const;
    Vec3 GetCookGaugePos() const;
    Vec2 GetCookGaugeSize() const;

    /// Index_0 is plain, Index_1 a tool in use and Index_2 a finished dish.
    Ref<UI_State_Sprite> _bg;
    /// Index_0 to Index_3 show the empty, item, sold and cooking blocks.
    Ref<UI_State_Group> _uiStateGroup;

    Ref<Node> m_pItemInfo;
    Ref<Text> m_pItemInfo_ItemName;
    Ref<ItemIconManage> m_pItem_Icon_Normal;
    Ref<Text> m_pItemInfo_ItemDescription;
    Ref<Node> m_pItemInfo_Button;
    /// The caption for a choice between jewels and an ad.
    Ref<Text> m_pItemInfo_TwoButtonTitle;
    Ref<Button> m_pDiscardButton;
    Ref<Text> m_pDiscardTitle;
    Ref<Button> m_pGoldButton;
    Ref<Text> m_pGoldAmount, m_pGoldTitle;
    Ref<Button> m_pJewelButton;
    Ref<Text> m_pJewelAmount, m_pJewelTitle;
    Ref<Button> m_pADButton;
    Ref<Text> m_pADTitle;
    Ref<Button> m_pTimerButton;
    Ref<Text> m_pTimerAmount, m_pTimerTitle;

    Ref<Node> m_pItem_Discard;
    Ref<ItemIconManage> m_pItem_Icon_Discard;
    Ref<Node> m_pDiscard;
    Ref<Text> m_pDiscardDescText;
    Ref<Node> m_pSell;
    Ref<Text> m_pSellText, m_pSellCurrencyAmount;
    Ref<Button> m_pReturnButton;
    Ref<Text> m_pReturnTitle;

    Ref<Bottom_CookInfoManage> _cookInfo;
    Ref<Node> m_pNone;

protected:
    void Start() override;
    void Update() override;

private:
    /// Tells one item from whatever takes its place in a cell later.
    struct ItemIdentity {
        std::string uid;
        int itemIndex = -1;
    };

    /// When the wait that a skip would end is over; -1 while the item can produce.
    static std::int64_t CoolDownEnd(const SlotDataItem& record);
    static bool IsCoolingDown(const SlotDataItem& record);
    // The tutorial pays for the first of each.
    static bool IsBubbleFree();
    static bool IsChestSkipFree();

    void ShowItem(ItemRow item, const SlotDataItem& record);
    void OfferCoolDownSkip(ItemRow item, int slotIndex);
    void OfferSale(ItemRow item, int slotIndex);
    void OfferChestSkip(ItemRow item, int slotIndex);
    void OfferAd(Action onTap);
    void ShowButtonTitle(const char* key, bool isShared);
    void RefreshCoolDownPrice();
    void RefreshChestPrice();
    bool IsSellable(ItemRow item, const SlotDataItem& record) const;

    /// The cell's record when it still is that item and passes the test; otherwise empty, and the cell is redrawn.
    Shared<SlotDataItem> Confirm(int slotIndex, const ItemIdentity& expected,
                                 const std::function<bool(const SlotDataItem&)>& isInState);
    bool ConfirmSale(int slotIndex, ItemRow item, const ItemIdentity& pressed);
    void ShowSold(ItemRow item);
    void AfterSaleOrUndo(int soldCount);
    void ShowAdFor(int slotIndex, Action onRewarded);
    void FinishChest(Shared<SlotDataItem> record, int slotIndex);
    void FinishCoolDownSkip(Shared<SlotDataItem> record, int slotIndex, TimeSpan skipped);
    Task<> ReportSaleNextFrame();

    Shared<DataStack_InGame> _dataStack;
    BottomDescriptionType _currentDescType = BottomDescriptionType::None;
    /// The record whose timer the price label follows.
    Shared<SlotDataItem> m_pSlotData;
    /// The cell and the item of the action that waits for an ad.
    int _currentSlotIndex = -1;
    ItemIdentity _adItem;
    int _currentItemIndex = -1;
    int _currentSelectedSlot = -1;
    /// The item that the buttons were offered for.
    ItemIdentity _shownItem;
};

}  // namespace game
