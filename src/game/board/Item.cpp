/*
 * Binds a board view to its cell's record and turns the record's fields into images, overlays,
 * dimming and animator states. Init fetches the record by slot and ends in SetItemDetailUI, the
 * redraw that LevelUp and ChangeItemData_ForDetailUI also use: it hides the kind overlays, then
 * shows a bubble, dust or the item's kind. The record is shared, so a changed field becomes
 * visible only with a redraw. Finished clips report to OnCustomEvent, which sends the animator
 * back to the default state set last. SetItemDetailUIFalse clears the view, and OnReturnedToPool
 * calls it before it lets go of the record.
 */
#include "game/board/Item.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardContext.h"
#include "game/board/ItemAnimKey.h"
#include "game/board/eChestOpenType.h"
#include "game/board/effects/StopActionHandler.h"
#include "game/board/rules/ItemRules.h"
#include "game/board_panels/overlays/ItemSlot_BubbleDescriptions.h"
#include "game/board_panels/overlays/ItemSlot_ChestDescriptions.h"
#include "game/board_panels/overlays/ItemSlot_CookDescriptions.h"
#include "game/board_panels/overlays/ItemSlot_QuestAppear.h"
#include "game/board_panels/overlays/ItemSlot_RechargeDescriptions.h"
#include "game/board_panels/overlays/ItemSlot_SelfRechargeDescriptions.h"
#include "game/core/assets/SpriteManager.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/player/enums/CookProgress.h"
#include "game/ui/AnimationEvent.h"
#include "game/ui/states/UI_State_Color.h"

namespace game {

using namespace board_context;

namespace {

// Activates the overlay before handing it back, so a chained Init runs on an active node.
template <class Overlay>
Overlay& Shown(const Ref<Overlay>& overlay) {
    overlay->GetNode().SetActive(true);
    return *overlay;
}

template <class... Overlays>
void Hide(const Ref<Overlays>&... overlays) {
    (overlays->GetNode().SetActive(false), ...);
}

// A chest whose OpenedTimeTicks is 0 needs no opening and looks open from the start. For the
// others, a ChestOpenTimeTicks of -1 means that opening has not begun.
eChestOpenType LookOfChest(const SlotDataItem& chest) {
    using enum eChestOpenType;
    if (chest.ChestOpened || chest.ChestInfo.OpenedTimeTicks == 0) return eChestOpenType_OpenAfter;
    return chest.ChestOpenTimeTicks == -1 ? eChestOpenType_Idle : eChestOpenType_OpenBefore;
}

}  // namespace

void Item::Init(int itemIndex, int slotIndex) {
    GetNode().SetActive(true);
    _itemIndex = itemIndex;
    _slotIndex = slotIndex;
    _slotData = Records().GetSlotData_byKey(slotIndex);
    _itemImg->SetSprite(SpriteManager::Instance()->GetSprite(_slotData->SpriteName));
    // Lights the view before the redraw, because dust or an empty generator dims it again there.
    SetItemDim(eStateList::Normal);
    SetItemDetailUI();
    _animationEvent->CustomAnimationEventHandler.Set(this, &Item::OnCustomEvent);
}

void Item::Init_ForQuest(int itemIndex) {
    GetNode().SetActive(true);
    _itemImg->SetSprite(SpriteManager::Instance()->GetSprite(RewardType::Item, itemIndex));
    SetItemDetailUIFalse();
}

void Item::ChangeSlotData(Shared<SlotDataItem> record) {
    // The slot is read before the move, which leaves `record` empty.
    _slotIndex = record->SlotIndex;
    _slotData = std::move(record);
}

// Leaves _slotIndex as it was, unlike ChangeSlotData, so the record should belong to the same
// cell.
void Item::ChangeItemData_ForDetailUI(Shared<SlotDataItem> record) {
    _slotData = std::move(record);
    SetItemDetailUI();
}

void Item::DeleteItemObject() {
    Pool().ReturnItemObject(GetNode());
}

// Undoes what a former user left on the view, so that the next one starts with no mark, effect,
// dust or motion. The merge effect and the dust need their own lines because SetItemDetailUIFalse
// does not touch them.
void Item::OnReturnedToPool() {
    SetItemDetailUIFalse();
    SetSelectMark(false);
    _mergeEffect->GetNode().SetActive(false);
    for (const auto& borrowed : GetNode().GetComponentsInChildren<StopActionHandler>()) borrowed->ReleaseEffect();
    DeleteDust();
    _slotData = nullptr;
}

// The first index that is not -1 decides, so the order is a ranking: a record with both a cooker
// and a chest index answers Cooker. DrawKind, in contrast, draws every kind that the record
// carries.
ItemType Item::GetItemType() const {
    const SlotDataItem& record = *_slotData;
    if (record.CookerIndex != -1) return ItemType::Cooker;
    if (record.RechargeIndex != -1) return ItemType::Recharge;
    if (record.SelfRechargeIndex != -1) return ItemType::Self_Recharge;
    if (record.DisposeIndex != -1) return ItemType::Dispose;
    if (record.ChestIndex != -1) return ItemType::Chest;
    if (record.TabRewardIndex != -1) return ItemType::Tab_Reward;
    if (record.SpecialMergeIndex != -1) return ItemType::Special;
    return ItemType::Normal;
}

void Item::SetItemDetailUI() {
    HideKindOverlays();
    SetDefaultAnimation(ItemAnimKey::Idle);
    // The record has the last word on the item index, and the furniture and special effects below
    // look their item up by it.
    _itemIndex = _slotData->ItemIndex;
    // A bubble hides what is inside it and dust hides the kind, so only an item with neither gets
    // its kind drawn.
    if (_slotData->IsInBubble()) {
        SetBubbleItem();
    } else if (_slotData->IsDust) {
        CreateDust();
    } else {
        DrawKind();
    }
    // Marks the top level of a category: if that is 8, a level 8 item gets the star and a level 7
    // item does not. Bubbles and dusty items get it as well.
    _star->SetActive(_slotData->Level == Metadata::IngameItem.GetMaxLevel_byCategory(_slotData->Category));
}

void Item::SetItemDetailUIFalse() {
    HideKindOverlays();
    Hide(_cookHintPanel);
    _cookHintIsSet = false;
    SetSlotCheck(false);
    // Ends a creation flight too, which gives up the target cell.
    StopMotions();
    SetDefaultAnimation(ItemAnimKey::Idle);
    _itemImg->GetNode().SetLocalRotation(0);
    ReleaseSpecialItemEffect();
}

// Leaves the cook hint panel alone, so a hint survives a redraw; DrawCooker checks for it.
void Item::HideKindOverlays() {
    for (const Ref<Node>& mark :
         {_rechargeEffect, _energyIcon, _mergeAbleEffect, _chestBoxEffect, _extraRecharge, _star, _specialItemEffect}) {
        // _specialItemEffect is empty unless one is on loan from the pool.
        if (mark) mark->SetActive(false);
    }
    Hide(_chestDesc, _bubbleDesc, _rechargeDesc, _selfRechargeDesc);
    Hide(_cookIdleDesc, _cookReadyDesc, _cookingDesc, _cookCompleteDesc);
}

void Item::DrawKind() {
    if (_slotData->RechargeIndex != -1) DrawGenerator();
    if (_slotData->SelfRechargeIndex != -1) DrawSelfProducer();
    if (_slotData->DisposeIndex != -1) {
        SetRechargeEffect();
        _energyIcon->SetActive(true);
    }
    if (_slotData->ChestIndex != -1) DrawChest();
    if (_slotData->TabRewardIndex != -1) SetChestBoxEffectForFunitrue();
    if (_slotData->CookerIndex != -1) DrawCooker();
    SetEffectForSpecialItem();
}

// Extra charges win over everything else: with 2 extra and 0 regular charges the generator stays
// lit and shows only the badge. Without extras, a running cooldown can appear together with the
// glow while charges remain, and 0 charges dim the item.
void Item::DrawGenerator() {
    SetItemDim(eStateList::Normal);
    if (_slotData->ExtraRechargeCount > 0) return SetExtraRechargeCount();
    if (_slotData->RechargeCooltimeTicks != -1) Shown(_rechargeDesc).Init(_slotData);
    if (_slotData->RechargeRemainCount <= 0) return SetItemDim(eStateList::Disable);
    SetRechargeEffect();
    _energyIcon->SetActive(true);
}

// A cooldown of -1 means none is running. The item is either dimmed with its timer or lit with a
// glow that leaves out the energy mark.
void Item::DrawSelfProducer() {
    const bool isResting = _slotData->SelfRechargeCooltimeTicks != -1;
    SetItemDim(isResting ? eStateList::Disable : eStateList::Normal);
    isResting ? Shown(_selfRechargeDesc).Init(_slotData) : SetSelfRechargeEffect();
}

void Item::DrawChest() {
    const eChestOpenType look = LookOfChest(*_slotData);
    Shown(_chestDesc).Init(look, _slotIndex);
    if (look == eChestOpenType::eChestOpenType_OpenAfter) SetChestBoxEffect();
}

// The completion time is tested first, so a dish counts as cooking until that moment has passed. A
// tool that neither cooks nor holds a dish gets its waiting panel only if no hint occupies the
// place.
void Item::DrawCooker() {
    const Shared<CookerItem> cooker = Cookers().GetCookerItemByUID(_slotData->UID);
    if (cooker && cooker->CookerCompleteTimeTick >= DateTime::Now().Ticks()) {
        Shown(_cookingDesc).Init(CookProgress::Cooking, _slotData);
    } else if (cooker && cooker->IsCookingDone) {
        Shown(_cookCompleteDesc).Init(CookProgress::Complete, _slotData);
        CheckTutorial(cooker->ResultItemIndex);
    } else if (!_cookHintPanel->GetNode().ActiveSelf()) {
        DrawWaitingCooker();
    }
}

void Item::DrawWaitingCooker() {
    const bool isEmpty = Cookers().GetCookerIngredientData_byKey(_slotData->UID).empty();
    // SetCookerHintFalse comes here without HideKindOverlays, so the opposite panel has to be
    // hidden here, or both could show after the ingredients change.
    Hide(isEmpty ? _cookReadyDesc : _cookIdleDesc);
    Shown(isEmpty ? _cookIdleDesc : _cookReadyDesc).Init(isEmpty ? CookProgress::Idle : CookProgress::Ready, _slotData);
}

void Item::CheckTutorial(int dish) {
    if (dish == TutorialItems::kFirstDish && User().IsTutorialDue(TutorialType::Cooker8, TutorialType::Cooker9))
        Popups().OnCreateTutorialPopup(TutorialType::Cooker9);
}

void Item::SetCookerHint(const std::vector<int>& ingredients) {
    if (IsCookingOrDone(_slotData->UID)) return Hide(_cookHintPanel);
    Shown(_cookHintPanel).Init(_slotIndex, ingredients);
    // The hint takes the place of the waiting panels; SetCookerHintFalse brings the right one
    // back.
    Hide(_cookIdleDesc, _cookReadyDesc);
    _cookHintIsSet = true;
}

void Item::SetCookerHintFalse() {
    Hide(_cookHintPanel);
    _cookHintIsSet = false;
    // The check keeps a waiting panel from appearing over the cooking or finished one.
    if (_slotData->IsUsable() && !IsCookingOrDone(_slotData->UID)) DrawWaitingCooker();
}

// Expects the record to hold the merged result already. Dust is compared between record and view:
// if the record has none but the view still shows it, the merge has cleared it, so the cover goes
// and the change is saved. An unbound view is left alone.
void Item::LevelUp() {
    if (!_slotData) return;
    // Drops a running scale change, which would otherwise keep resizing the view.
    _scaleTimer = nullptr;
    if (_slotData->IsDust) {
        CreateDust();
    } else if (_dust->ActiveSelf()) {
        DeleteDust();
        Records().SaveData(true);
    }
    _itemImg->SetSprite(SpriteManager::Instance()->GetSprite(_slotData->SpriteName));
    _mergeEffect->GetNode().SetActive(true);
    _mergeEffect->Play();
    SetItemDetailUI();
}

void Item::SetItemDim(eStateList state) {
    _itemColorState->ChangeState(state);
}

void Item::CreateDust() {
    SetItemDim(eStateList::Disable);
    _dust->SetActive(true);
}

void Item::DeleteDust() {
    SetItemDim(eStateList::Normal);
    _dust->SetActive(false);
}

void Item::SetBubbleItem() {
    Shown(_bubbleDesc).Init(_slotData->SlotIndex);
}

void Item::SetBubbleItemFalse() {
    Hide(_bubbleDesc);
}

void Item::SetRechargeEffect() {
    _rechargeEffect->SetActive(true).Find("Energy")->SetActive(true);
}

void Item::SetSelfRechargeEffect() {
    _rechargeEffect->SetActive(true).Find("Energy")->SetActive(false);
}

// Makes the open chest the default state too, so the view returns to it after a clip such as
// Select. The next redraw resets the default to Idle before it decides again.
void Item::SetChestBoxEffect() {
    _chestBoxEffect->SetActive(true);
    SetDefaultAnimation(ItemAnimKey::ChestOpen);
}

void Item::SetChestBoxEffectForFunitrue() {
    const auto item = Metadata::IngameItem.GetInfo(_itemIndex);
    if (item && item->category == "FURNITURE_BOX") SetChestBoxEffect();
}

// Category INFINITE_ENERGY qualifies outright, but COFFEE only with a tab reward: a tab_reward_idx
// of 0 gets no effect.
void Item::SetEffectForSpecialItem() {
    const auto item = Metadata::IngameItem.GetInfo(_itemIndex);
    if (!item || !(item->category == "INFINITE_ENERGY" || (item->category == "COFFEE" && item->tab_reward_idx > 0)))
        return;
    // Every redraw passes here, so the effect already on loan goes back first; otherwise its
    // reference would be overwritten and it would never return to the pool.
    ReleaseSpecialItemEffect();
    _specialItemEffect = Pool().GetSpecialItemEffect(GetNode());
    Center(_specialItemEffect);
    _specialItemEffect->SetAsFirstSibling();
}

void Item::ReleaseSpecialItemEffect() {
    // The exchange empties the field along with the release, so a second call does nothing and no
    // effect is returned twice.
    if (_specialItemEffect) Pool().ReleaseSpecialItemEffect(std::exchange(_specialItemEffect, nullptr));
}

void Item::SetExtraRechargeCount() {
    if (_slotData->RechargeIndex == -1) return;
    _extraRecharge->SetActive(_slotData->ExtraRechargeCount > 0);
    _extraRecharge->FindDescendant("Text")->GetComponent<Text>()->SetNumber(_slotData->ExtraRechargeCount);
}

void Item::SetSelectMark(bool selected) {
    SetSelectMark_ForMerge(selected);
    if (selected) SetImageScale_ForSelect();
}

void Item::SetSelectMark_ForMerge(bool on) {
    _selected = on;
    _targetMark->SetActive(on);
}

// Also cancels a pending bounce, since the clip that it waited for is no longer the current one.
void Item::SetDefaultAnimation(const std::string& key) {
    _defaultAnimTrigger = key;
    _isBounceDue = false;
    _itemAnimator->Play(key);
}

void Item::SetImageScale_ForSelect() {
    // A merge selects its result at once, whose bounce must not cut the pop short.
    _isBounceDue = _itemAnimator->CurrentState() == ItemAnimKey::Merge;
    if (!_isBounceDue) _itemAnimator->SetTrigger(ItemAnimKey::Select);
}

void Item::SetMergeAnimation() {
    _itemAnimator->SetTrigger(ItemAnimKey::Merge);
}

void Item::SetMergeHint(bool on) {
    on ? _itemAnimator->SetTrigger(ItemAnimKey::Hint) : SetMergeHintScaleDefault();
}

void Item::SetMergeHintScaleDefault() {
    // Only a view that is still in the hint state is sent back, so ending a hint does not
    // interrupt another clip.
    if (_itemAnimator->CurrentState() == ItemAnimKey::Hint) _itemAnimator->SetTrigger(_defaultAnimTrigger);
}

// Events without "End" in their name are ignored. After a merge pop with a pending bounce, the
// first end event triggers Select, and the end of that clip finds the flag cleared and goes to the
// default state. If the item was deselected meanwhile, the bounce is dropped.
void Item::OnCustomEvent(const std::string& eventName) {
    if (eventName.find("End") == std::string::npos) return;
    if (std::exchange(_isBounceDue, false) && _selected) return _itemAnimator->SetTrigger(ItemAnimKey::Select);
    if (!_defaultAnimTrigger.empty()) _itemAnimator->SetTrigger(_defaultAnimTrigger);
}

void Item::PlayMakeEffect() {
    Center(Pool().GetMakeEffect(GetNode()));
}

}  // namespace game
