/*
 * Fills a guest's card from the order table, keeps its counts current and runs the claim from the
 * tap to the departure. Init sets what stays fixed, and UpdateQuestNeedItem compares the needs
 * with the board and decides whether the claim button shows. A tap locks claiming through the
 * shared IsQuestClaimProcess and passes the order to CompleteQuest. OnQuest_DestroyQuestLarge then
 * starts the pay flights, DestroyQuestLarge counts their landings, and FinishClaim unlocks, hides
 * the card and lets the strip or the wave move on.
 */
#include "game/orders/Quest_QuestLargeManage.h"

#include "engine/animation/Tween.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/assets/Template.h"
#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/board_panels/InventoryManage.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SpineConst.h"
#include "game/core/assets/AddressableManager.h"
#include "game/core/assets/SpriteManager.h"
#include "game/core/text/MaterialPresetHelper.h"
#include "game/data/Metadata.h"
#include "game/orders/OrderTutorial.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/orders/Quest_QuestRewardManage.h"
#include "game/orders/Quest_QuestScrollViewManage.h"
#include "game/orders/WaveProgress.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/world/characters/SpineSkinChanger.h"
#include "game/world/quests/HousingQuestButtonManage.h"

namespace game {
namespace {

constexpr Color kMetColor = Color::Hex(0xB6ED09);
constexpr double kSlideSeconds = 0.3;
constexpr double kJumpSeconds = 1;
constexpr float kJumpHeight = 10;
/// How much a reward item has grown at the top of its jump.
constexpr float kJumpSwell = 0.9f;

InfoManager& Player() {
    return *InfoManager::Instance();
}

Sprite SpriteOfItem(int itemIndex) {
    return SpriteManager::Instance()->GetSprite(RewardType::Item, itemIndex);
}

// The tests run from the most advanced stage down, so the first that holds wins: an item that is
// cooking while its ingredients also count as being in a tool gets Index_2, not Index_1. An item
// that no tool makes ends as Disable.
eStateList CookingLookOf(int itemIndex) {
    const UserData_Board_Cooker& cookers = *Player().Cooker;
    if (cookers.IsCookDone(itemIndex)) return eStateList::Index_3;
    if (cookers.IsCooking(itemIndex)) return eStateList::Index_2;
    if (cookers.IsIngredientExistInCooker(itemIndex)) return eStateList::Index_1;
    return Metadata::IngameCooker.IsCookItem(itemIndex) ? eStateList::Index_0 : eStateList::Disable;
}

/// An empty table cell reads as -1.
void ShowPay(Node& panel, Text& label, int amount) {
    // Whether the panel is active matters beyond the display: the departure starts a currency
    // flight only from an active panel. An amount of 25 shows "+25"; 0 and -1 hide the panel along
    // with its label.
    panel.SetActive(amount > 0);
    label.SetText("+" + std::to_string(amount));
}

}  // namespace

void Quest_QuestLargeManage::OnEnable() {
    EventDelegateManager::Instance()->OnEventQuest_DestroyQuestLarge.Add(
        this, &Quest_QuestLargeManage::OnQuest_DestroyQuestLarge);
}

void Quest_QuestLargeManage::OnDisable() {
    // The manager may already be gone when the card is disabled, hence the test that OnEnable does
    // without.
    if (const auto events = EventDelegateManager::Instance()) events->OnEventQuest_DestroyQuestLarge.Remove(this);
    if (!_spineCharacter) return;
    _spineCharacter->Reset();
    ClearCookingLooks();
}

void Quest_QuestLargeManage::OnDestroy() {
    if (_spineCharacter) _spineCharacter->Reset();
}

void Quest_QuestLargeManage::Init(int questIndex) {
    _dataStack = DataStack_InGame::Current();
    _questInfo = Metadata::IngameQuest.GetInfo(questIndex);
    // The card is reused and may still be gliding for its last order; a tween left running would
    // go on moving the body after the reset below.
    KillTweens(*_body);
    _body->SetAnchoredPosition({0, 0});
    SetCharacterSpine(_questInfo->guest_idx);
    ShowNeeds();
    ShowRewards();
    // Hidden until UpdateQuestNeedItem has counted, which the strip does after dealing its cards.
    _claimButton->GetNode().SetActive(false);
    _claimButton->onClick.Set(this, &Quest_QuestLargeManage::OnButton_Claim);
    _debugText->SetText("");

    const UserData& user = *Player().UserData;
    // Dealing the explained order is what opens this step. OnButton_CreateInfo reports the same
    // step once the player taps a needed item.
    if (questIndex == TutorialItems::kExplainedOrder && !user.IsIngameTutorialAllDone() &&
        user.IsTutorialDue(TutorialType::QuestComplete2, TutorialType::OpenItemInfo1_1)) {
        CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType::OpenItemInfo1_1);
    }
}

void Quest_QuestLargeManage::SetCharacterSpine(int presetIndex) {
    _spineCharacter->SetCharacterSkin(presetIndex);
}

void Quest_QuestLargeManage::ShowNeeds() {
    // The loop below touches just the slots this order uses, so what the last order left must go
    // first: after an order with two needs, one with a single need would otherwise keep the second
    // button.
    ClearCookingLooks();
    for (const auto& button : _questItemButtons) button->GetNode().SetActive(false);
    // `need_count` runs parallel to `need_item`, and the card needs a button, image, text and look
    // for each entry; at() throws if a slot is missing.
    for (size_t slot = 0; slot < _questInfo->need_item.size(); ++slot) {
        const int itemIndex = _questInfo->need_item.at(slot);
        _questItemButtons.at(slot)->GetNode().SetActive(true);
        _questItemButtons.at(slot)->onClick.Set(this, [this, itemIndex] { OnButton_CreateInfo(itemIndex); });
        _questItemImgs.at(slot)->SetSprite(SpriteOfItem(itemIndex));
        // Shows the bare need for now; ShowCount replaces it with a text such as "1/3".
        _questItemTexts.at(slot)->SetNumber(_questInfo->need_count.at(slot));
        ShowCookingLook(slot);
    }
}

void Quest_QuestLargeManage::ShowRewards() {
    ShowPay(*_expPanel, *_expText, _questInfo->reward_exp);
    ShowPay(*_goldPanel, *_goldText, _questInfo->reward_gold);
    const std::vector<int>& items = _questInfo->reward_item_id;
    // Runs over the card's slots rather than the items, so that unused slots are hidden. It also
    // shows again the slots that JumpRewardItem hid during the last claim.
    for (size_t slot = 0; slot < _extraRewardObjs.size(); ++slot) {
        _extraRewardObjs.at(slot)->SetActive(slot < items.size());
        if (slot < items.size()) _extraRewardImgs.at(slot)->SetSprite(SpriteOfItem(items.at(slot)));
    }
}

void Quest_QuestLargeManage::ShowCookingLook(size_t slot) {
    _questItemStateGroup.at(slot)->ChangeState(CookingLookOf(_questInfo->need_item.at(slot)));
}

void Quest_QuestLargeManage::ClearCookingLooks() {
    for (const auto& look : _questItemStateGroup) look->ChangeState(eStateList::Disable);
}

void Quest_QuestLargeManage::UpdateQuestNeedItem() {
    // A card that has not been dealt an order has nothing to count.
    if (!_questInfo || !_dataStack) return;
    size_t metCount = 0;
    for (size_t slot = 0; slot < _questInfo->need_item.size(); ++slot) {
        if (ShowCount(slot)) ++metCount;
        ShowCookingLook(slot);
    }
    // With two needs, one met gives half claimable alone, and both met give both flags. SortCards
    // in the strip reads the flags to place the card.
    m_CanQuestClear = metCount == _questInfo->need_item.size();
    m_CanQuestClearHalf = m_CanQuestClear || metCount == 1;

    _completeStateGroup->ChangeState(m_CanQuestClear ? eStateList::Complete : eStateList::Normal);
    _claimButton->GetNode().SetActive(m_CanQuestClear);
    const std::string mood = m_CanQuestClear ? SpineConst::AnimKey_Happy : SpineConst::AnimKey_Idle;
    SkeletonPlayer& guest = _spineCharacter->Player();
    // Set only on a change, so that frequent recounts leave the running animation alone.
    if (guest.AnimationName() != mood) guest.SetAnimationName(mood);
}

bool Quest_QuestLargeManage::ShowCount(size_t slot) {
    const int need = _questInfo->need_count.at(slot);
    const int have = Player().Board->GetExistQuestItemCount(_questInfo->need_item.at(slot));
    // The test uses the full count, while the label caps it at the need: with 5 at hand and 3
    // needed it reads "3/3", with 2 at hand "2/3".
    const bool isMet = have >= need;
    Text& label = *_questItemTexts.at(slot);
    label.SetText(fmt::format("{}/{}", std::min(have, need), need));
    label.SetMaterial(
        MaterialPresetHelper::GetPresetMaterial(isMet ? TMPMaterialPreset::Green : TMPMaterialPreset::Brown));
    label.SetColor(isMet ? kMetColor : Color::White());
    _questItemTicks.at(slot)->SetActive(isMet);
    return isMet;
}

void Quest_QuestLargeManage::SlideFrom(float distance) {
    KillTweens(*_body);
    // Adds to the present offset instead of replacing it, so a card caught in mid-glide does not
    // jump. With the body still 40 to the right, a distance of 100 starts it at 140, and the new
    // tween takes it to 0.
    _body->SetAnchoredPosition(_body->AnchoredPosition() + Vec2(distance, 0));
    TweenAnchoredPosition(*_body, {0, 0}, kSlideSeconds);
}

void Quest_QuestLargeManage::OnButton_CreateInfo(int itemIndex) {
    using enum TutorialType;
    const UserData& user = *Player().UserData;
    const Ref<CommonUIHelper> popups = CommonUIHelper::Instance();
    // Both reports come before the popup is chosen. `user` refers to the live data, so if
    // reporting Cooker3 marks that step done, the same tap can already open the cooker
    // description.
    if (user.IsTutorialDue(QuestComplete2, OpenItemInfo1_1)) popups->OnCheckTutorialUserAction(OpenItemInfo1_1);
    if (user.IsTutorialDue(Cooker2, Cooker3)) popups->OnCheckTutorialUserAction(Cooker3);

    if (itemIndex == TutorialItems::kFirstDish && user.IsTutorialDue(Cooker3, Cooker4)) {
        UIManager::Instance()->OpenCookerDescriptionPopup();
    } else {
        popups->OpenItemDescriptionPopup(itemIndex);
    }
}

void Quest_QuestLargeManage::OnButton_Claim() {
    // The flag lives in the scene's context and not in the card, so a claim on one card holds off
    // claims on the others too.
    if (_dataStack->IsQuestClaimProcess) return;
    const int questIndex = _questInfo->key;
    // The flying items need one target for each need; an order with a single need passes none for
    // the second.
    const Ref<Node> secondTarget =
        _questInfo->need_item.size() > 1 ? Ref<Node>(_questItemImgs.at(1)->GetNode()) : nullptr;

    // Set before CompleteQuest, so that a list update during the call finds the claim running and
    // moves no card out from under the items.
    _dataStack->IsQuestClaimProcess = true;
    SetScrollAvailable(false);
    if (!Player().Quest->CompleteQuest(questIndex, _questItemImgs.at(0)->GetNode(), secondTarget)) {
        // No flight follows a refused claim, so FinishClaim will not come to release the locks.
        // The flag must fall before UpdateQuestList, which sorts no cards while it is set; the
        // update also corrects the counts that made the card look claimable.
        _dataStack->IsQuestClaimProcess = false;
        SetScrollAvailable(true);
        _dataStack->QuestManage->UpdateQuestList();
        return;
    }

    SoundManager::Instance()->PlayOneShot("completeQuest");
    _dataStack->BoardManage->SetAllSlotColor();
    // Keeps the card from being found as claimable before the next recount, while its items are
    // still on their way.
    m_CanQuestClear = m_CanQuestClearHalf = false;
    _claimButton->GetNode().SetActive(false);
    Player().DailyQuest->AddMissoinCount(DailyMissionType::QuestComplete, 1);
    SoundManager::Instance()->PlayOneShot("order_quest_complete");
    ReportClaimToTutorial(questIndex);
}

void Quest_QuestLargeManage::SetScrollAvailable(bool isAvailable) {
    _dataStack->Quest_ScrollView->GetComponent<Quest_QuestScrollViewManage>()->SetScrollAvailable(isAvailable);
}

void Quest_QuestLargeManage::ReportClaimToTutorial(int questIndex) const {
    const UserData& user = *Player().UserData;
    const Ref<CommonUIHelper> popups = CommonUIHelper::Instance();
    // An active tutorial is looked up even when the introduction counts as done.
    if (!user.IsIngameTutorialAllDone() || popups->IsTutorialActive()) {
        if (const auto step = OrderTutorial::FindDueStep(questIndex)) popups->OnCheckTutorialUserAction(*step);
    }
    // Independent of the step above: claiming order 19 starts the cooker tutorial, unless Cooker1
    // is already done.
    if (questIndex == OrderTutorial::kCookerGiftOrder && !user.IsCookerTutorialAllDone() &&
        !user.IsTutorialDone(TutorialType::Cooker1)) {
        popups->OnCreateTutorialPopup(TutorialType::Cooker1);
    }
}

void Quest_QuestLargeManage::OnQuest_DestroyQuestLarge(int questIndex) {
    // The event reaches the enabled cards alike; only the one that shows the order may answer. A
    // card not yet dealt has no order to compare.
    if (!_questInfo || _questInfo->key != questIndex) return;
    SetScrollAvailable(true);

    m_nRewardAnimationDoneCount = m_nRewardAnimationDoneMaxCount = 0;
    if (_goldPanel->ActiveSelf()) FlyCurrency(*_goldPanel, *_goldImg, true);
    if (_expPanel->ActiveSelf()) FlyCurrency(*_expPanel, *_expImg, false);
    const Vec3 rewardStack = _dataStack->QuestManage->GetRewardListPos();
    for (size_t slot = 0; slot < _extraRewardObjs.size(); ++slot) {
        if (_extraRewardObjs.at(slot)->ActiveSelf()) JumpRewardItem(slot, rewardStack);
    }
    Celebrate();
    // Only currency flights are counted, not item jumps. An order that pays neither gold nor
    // experience would therefore wait for a landing that never comes, so its claim ends here.
    if (m_nRewardAnimationDoneMaxCount == 0) FinishClaim();
}

void Quest_QuestLargeManage::Celebrate() {
    _animator->Play(kLeaveState, 0);
    // Placed in the top layer rather than in the card, whose node FinishClaim hides.
    AddressableManager::Instance()
        ->InstantiateAsync("FX_OrderServed", _dataStack->TopLayer_ForQuest)
        ->SetPosition(GetNeedItemAreaPos());
}

void Quest_QuestLargeManage::FlyCurrency(const Node& panel, const Node& icon, bool isGold) {
    const auto flight = Template::Of(panel).Instantiate<Quest_QuestRewardManage>(GetNode());
    flight->m_pItemImage->GetNode().SetPosition(icon.WorldCenter());
    // Counted before the flight starts. The total also relies on flights landing after
    // OnQuest_DestroyQuestLarge has returned: if gold landed before experience was counted, 1 of 1
    // would end the claim too early.
    ++m_nRewardAnimationDoneMaxCount;
    flight->SetItemImageCenterPosition_Bazier_ForQuest(this, isGold);
}

void Quest_QuestLargeManage::JumpRewardItem(size_t slot, Vec3 target) {
    const Image& reward = *_extraRewardImgs.at(slot);
    const Vec3 start = reward.GetNode().Position();
    // The jump lasts longer than the departure, so it must not hang on a card that is hidden or shows the next order.
    const Ref<Node> jumper = _rewardAnimImgs.at(slot)->SetSprite(reward.GetSprite()).GetNode();
    // The jumping image belongs to the slot and serves the next claim too, so an earlier jump must
    // not go on pulling at it.
    KillTweens(*jumper);
    // The parent changes first, since the world position and scale set next have to hold under the
    // new one.
    jumper->SetParent(_dataStack->TopLayer_ForQuest);
    jumper->SetPosition(start).SetLocalScale(1).SetActive(true);
    _extraRewardObjs.at(slot)->SetActive(false);

    Tween(*jumper, kJumpSeconds, [=](float t) {
        // A parabola that is 0 at both ends and 1 halfway. At t = 0.25 it is 0.75, which lifts the
        // item by 7.5 and scales it to 1.675; at the top it is 10 up and 1.9 times its size.
        const float arc = 4 * t * (1 - t);
        jumper->SetPosition(Lerp(start, target, t) + Vec3(0, kJumpHeight * arc, 0)).SetLocalScale(1 + kJumpSwell * arc);
    }).OnComplete([jumper] { jumper->SetActive(false); });
}

void Quest_QuestLargeManage::DestroyQuestLarge() {
    // With gold and experience under way, the first landing makes 1 of 2 and the second, 2 of 2,
    // finishes the claim.
    if (++m_nRewardAnimationDoneCount == m_nRewardAnimationDoneMaxCount) FinishClaim();
}

void Quest_QuestLargeManage::FinishClaim() {
    const Ref<Quest_QuestManage> strip = _dataStack->QuestManage;
    strip->UpdateQuestWaveInfo();
    // Released before UpdateQuestList, which would otherwise leave the cards unsorted.
    _dataStack->IsQuestClaimProcess = false;
    // Must come before SetQuestList, which may deal the next order to this very card; hiding it
    // afterwards would take that order off the strip.
    GetNode().SetActive(false);
    _dataStack->InventoryManage->UpdateInventory();
    strip->UpdateQuestList();

    // An unfinished wave deals its next orders. A finished one opens the popup if it has rewards
    // to give, and otherwise moves straight on to the next wave.
    const WaveProgress wave = WaveProgress::Current();
    if (!wave.IsComplete()) {
        strip->SetQuestList();
    } else if (!wave.rewardItems.empty()) {
        CommonUIHelper::Instance()->OpenQuestWavePopup();
    } else {
        Player().Quest->SetNextQuestWave();
    }
    _dataStack->BoardManage->SetActiveBoardBlock(false);
    _dataStack->HousingQuestButtonManage->Refresh();
}

Vec3 Quest_QuestLargeManage::RestingCenterOf(const Node& part) const {
    Layout::Settle();
    // Takes off the body's present offset from the card's node. If the body is 120 to the right in
    // mid-glide and the part's centre is at x = 500, the result is 380, where the part will come
    // to rest. Layout is settled first, so that the node itself is already at its final place.
    return part.WorldCenter() + GetNode().Position() - _body->Position();
}

Vec3 Quest_QuestLargeManage::GetCardPos() const {
    return RestingCenterOf(*_body);
}

Vec3 Quest_QuestLargeManage::GetClaimButtonPos() const {
    return RestingCenterOf(_claimButton->GetNode());
}

Vec3 Quest_QuestLargeManage::GetFirstItemPos() const {
    return RestingCenterOf(_questItemImgs.at(0)->GetNode());
}

Vec3 Quest_QuestLargeManage::GetNeedItemAreaPos() const {
    return RestingCenterOf(*_questPanel);
}

Vec2 Quest_QuestLargeManage::GetNeedItemAreaSize() const {
    return _questPanel->WorldRect().Size();
}

}  // namespace game
