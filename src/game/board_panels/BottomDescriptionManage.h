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

    /// Starts empty, and readies the cooking view.
    void Init();
    /// An empty cell leaves the panel as it is.
    void SetDescription(int slotIndex);
    /// Dust and bubbles keep what is shown; every other type picks its view.
    void Setup(BottomDescriptionType eType, int slotIndex, int itemIndex);
    /// Changes only what is shown.
    void SetNone();
    /// Describes the cell as it is now, or nothing when it is empty.
    void Redraw(int slotIndex);

    /// The cell last described; -1 before the first.
    int CurrentSelectedSlot() const { return _currentSelectedSlot; }
    /// Whether the shown tool holds the ingredients of a dish, so that its start button works.
    bool CanCook() const;

    // The views.
    /// A resting generator offers a skip, and any other item a sale; dust and bubbles show as such.
    void SetNormal(int slotIndex, int itemIndex);
    /// A closed chest offers to start opening, an opening one a skip; an open one only describes itself.
    void SetChest(int slotIndex, int itemIndex);
    /// Jewels or an ad pop it; the tutorial's first pop is free.
    void SetBubble(ItemRow item, int slotIndex);
    void SetCook_Ready(int slotIndex) { SetCookUI(CookProgress::Ready, slotIndex); }
    void SetCook_Cooking(int slotIndex) { SetCookUI(CookProgress::Cooking, slotIndex); }
    void SetCook_Complete(int slotIndex) { SetCookUI(CookProgress::Complete, slotIndex); }
    /// The cooking view, on the ground of a tool in use or of a finished dish.
    void SetCookUI(CookProgress progress, int slotIndex);
    /// For the chains of generators and tools: the player must keep a working one, and the best one.
    bool CanBeSold(ItemRow item) const;
    /// Reports the first selling step while it shows, or opens the next one when it is due.
    void CheckAndCompleteTutorial_Sell();

    // The actions.
    /// An item marked in its row asks before it goes.
    void OnButton_Dump(int slotIndex, int itemIndex);
    /// Sells the item, or removes one that is worth nothing, and offers to undo it.
    void OnDump(ItemRow item, int slotIndex, int itemIndex);
    /// Changes nothing unless the cell is still empty and the gold still held.
    void OnButton_UnDoDump(int slotIndex, Shared<SlotDataItem> record, int itemIndex);
    /// Jewels end a generator's rest at once, one for each minute begun.
    void OnButton_Skip_byPaid(int slotIndex);
    /// The ad pays out through SkipCooltimeByAd, for the item shown at the press.
    void OnButton_Skip_byAD(int slotIndex);
    /// Shortens the rest by the generator row's ad_skip_value, and counts the ad skips.
    void SkipCooltimeByAd(int slotIndex);
    /// Only one chest opens at a time.
    void OnButton_OpenChest(int slotIndex, int itemIndex);
    /// Opens an opening chest at once; the tutorial pays for the first.
    void SkipByJewel(int slotIndex, int itemIndex);
    /// The ad pays out through OnDone_Skip_Chest_AD, for the chest shown at the press.
    void OnButton_SkipChestOpen_byAD(int slotIndex, int itemIndex);
    /// Opens the chest that the ad was for, if it is still opening.
    void OnDone_Skip_Chest_AD();
    /// Costs the item's bubble_cost, except for the tutorial's first pop.
    void PopBubbleByJewel(int slotIndex);
    /// Frees the item for good; it may be one that an order waits for.
    void PopBubble(Shared<SlotDataItem> record, int slotIndex);
    /// The ad pays out through OnDone_RemoveBubble_AD, for the bubble shown at the press.
    void OnButton_RemoveBubble_byAD(int slotIndex);
    /// Pops the bubble that the ad was for, if it still holds the item, and counts the ad pops.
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
