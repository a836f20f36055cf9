/*
 * Turns a tutorial step into what the overlay should show, read from where items, panels and
 * popups are at the moment of the call. `LayOut` picks a group by the step's place in the enum,
 * and that group's function combines small helpers into holes, a speech and a hand, or gives no
 * value when the step cannot be done. `MustWait` answers the separate question whether the step's
 * screen is in sight. `Prepare` sets up the bottom panel, which some layouts then read, so it has
 * to run first. Nothing is kept here between calls.
 */
#include "game/orders/tutorial/TutorialSteps.h"

#include <fmt/format.h>

#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/board_panels/BottomDescriptionManage.h"
#include "game/board_panels/Bottom_CookInfoManage.h"
#include "game/board_panels/CommonEnergyChargePopup.h"
#include "game/board_panels/InventoryManage.h"
#include "game/board_panels/ItemObject_Description_PopupManage.h"
#include "game/board_panels/RechargeCookerLevelUpPopup.h"
#include "game/board_panels/UI_DimBoardManage.h"
#include "game/orders/OrderTutorial.h"
#include "game/orders/Quest_QuestLargeManage.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/player/InfoManager.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardPopup.h"
#include "game/shop/screen/ShopManage.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/UI_BottomManage.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/world/quests/HousingQuestButtonManage.h"
#include "game/world/quests/HousingTutorial.h"
#include "game/world/quests/OutGameQuestPopup.h"

namespace game::TutorialSteps {
namespace {

using namespace TutorialItems;
using enum TutorialType;
using enum TutorialLayout::Place;
using Dim = TutorialLayout::Dim;
using Hand = TutorialLayout::Hand;
using Speech = TutorialLayout::Speech;
using Layout = std::optional<TutorialLayout>;

// Sizes are full widths and heights around a centre. A margin is added to the whole size, so half
// of it falls on each side: 50 leaves 25 around a card.
constexpr Vec2 kCellHole{160, 160}, kWideCellHole{170, 170}, kCardMargin{50, 50}, kButtonMargin{15, 15};
constexpr Vec2 kColumnHole{200, 300}, kSellHole{160, 230};
constexpr Vec2 kMirrored{-1, 1};

// The cells in which the first two basket parts land.
constexpr int kFirstPartSlot = 24, kSecondPartSlot = 31;
// The cells of the first board in which the other halves of the tutorial's merges lie under dust.
constexpr int kBasket2Slot = 32, kBasket3Slot = 39, kBlenderPartSlot = 53;
// The fixed ends of the dispenser merges. Only the item to be dragged there is searched for on the
// board.
constexpr int kDispenser1Slot = 23, kDispenser2Slot = 30, kDispenser3Slot = 37;

// Asked for anew on each use instead of being stored. The helpers dereference the result at once,
// so a step can be laid out only while there is a current scene.
Shared<DataStack_InGame> Scene() {
    return DataStack_InGame::Current();
}
Ptr<InfoManager> Player() {
    return InfoManager::Instance();
}
Ref<BottomDescriptionManage> Panel() {
    return Scene()->BottomDescriptionManage;
}

// A reference that is not set counts as hidden, and so does a component that is active itself but
// sits under an inactive parent.
template <class T>
bool IsShown(const Ref<T>& component) {
    return component && component->GetNode().ActiveInHierarchy();
}

/// -1 when the board has no usable one.
int FirstSlotOf(int itemIndex) {
    const std::vector<int> slots = Player()->Board->GetExistQuestItemSlotIndexList(itemIndex, 1);
    return slots.empty() ? -1 : slots.front();
}

/// The first of them is -1 unless the board has two.
std::pair<int, int> FirstPairOf(int itemIndex) {
    // Both slots or neither, so that callers need to check only the first for -1.
    const std::vector<int> slots = Player()->Board->GetExistQuestItemSlotIndexList(itemIndex, 2);
    return slots.size() < 2 ? std::pair(-1, -1) : std::pair(slots[0], slots[1]);
}

// Asked by the steps whose action puts a new item on the board, which needs a cell to land in.
bool HasFreeCell() {
    return Player()->Board->FindEmptySlotIndex() != -1;
}

bool CanProduce(int slot) {
    // The check for -1 has to come first, because the slot's data is looked up and dereferenced
    // below.
    if (slot == -1 || !HasFreeCell()) return false;
    const Shared<SlotDataItem> generator = Player()->Board->GetSlotData_byKey(slot);
    // Extra charges count without energy, the regular ones only with it. With 0 extra and 3
    // regular charges and no energy the answer is no; with 1 extra charge it is yes.
    return generator->ExtraRechargeCount > 0 ||
           (generator->RechargeRemainCount > 0 && Player()->UserData->CanUseEnergy());
}

Vec2 SlotPos(int slot) {
    return Scene()->DimBoardManage->GetSlotPos_bySlot(slot);
}
Rect Hole(Vec2 center, Vec2 size) {
    return Rect::FromCenter(center, size);
}
Rect CellHole(int slot, Vec2 size = kCellHole) {
    return Hole(SlotPos(slot), size);
}
Rect HoleBetween(int one, int other, Vec2 size) {
    return Hole((SlotPos(one) + SlotPos(other)) / 2.0f, size);
}
/// As large as the distance between the cells and the margin; `thickness` across a row or column that they share.
Rect HoleSpanning(int one, int other, Vec2 margin, Vec2 thickness) {
    // Each axis is decided for itself. For cells 300 apart in y and level in x, a margin of {100,
    // 100} and a thickness of {250, 250} give a hole of 250 by 400. Differences of up to 1 count
    // as level, so rounding in the positions does not shrink the hole to the bare margin.
    const Vec2 distance = glm::abs(SlotPos(one) - SlotPos(other));
    return HoleBetween(one, other, glm::mix(thickness, distance + margin, glm::greaterThan(distance, Vec2(1))));
}
/// Of at least this size, and never so small as to cut the button.
Rect ButtonHole(Vec2 center, Vec2 buttonSize, Vec2 size) {
    // Compared per axis: a button of 200 by 100 with a wanted size of 170 by 170 gives 215 by 170.
    return Hole(center, glm::max(size, buttonSize + kButtonMargin));
}
Rect PanelHole() {
    return Hole(Panel()->GetPos(), Panel()->GetSize());
}

/// The hole, grown until it holds these cells: the player may have moved the items since the board was dealt.
Rect Holding(Rect hole, std::initializer_list<int> slots) {
    // The slots are taken in turn, each tested against the hole as already grown by those before
    // it. They must be real slots, not -1.
    for (const int slot : slots) {
        // Only the centre of the cell is tested. A cell whose centre lies inside leaves the hole
        // as it is, even if its edge sticks out.
        if (hole.Contains(SlotPos(slot))) continue;
        const Rect cell = CellHole(slot);
        // The smallest rectangle around both. A hole from (0, 0) to (200, 300) and a cell around
        // (300, 100), which spans 220 to 380 and 20 to 180, give (0, 0) to (380, 300).
        hole = Rect::FromCorners(glm::min(hole.Min(), cell.Min()), glm::max(hole.Max(), cell.Max()));
    }
    return hole;
}

// The key holds the number of the step, so renumbering the enum moves the texts to other steps
// unless their keys move along.
std::string TextKey(TutorialType step) {
    return fmt::format("tutorial_desc_{}", static_cast<int>(step));
}
// The last value chooses the portrait: false for the smiling one, true for the normal one.
Speech Smile(TutorialLayout::Place place, TutorialType step) {
    return {place, TextKey(step), false};
}
Speech Normal(TutorialLayout::Place place, TutorialType step) {
    return {place, TextKey(step), true};
}

// Both arguments are evaluated before the call, so the layout is built even if the condition is
// false and then dropped. The condition therefore cannot guard a null reference inside the layout;
// that takes an early return, as in `LayOutShop`.
Layout When(bool condition, Layout layout) {
    return condition ? std::move(layout) : std::nullopt;
}

TutorialLayout TapHole(Dim dim, std::optional<Speech> speech, Rect hole) {
    return {dim, std::move(speech), {hole}, Hand{hole.Center()}};
}

// Slot -1 gives no layout, so callers may pass the result of a search unchecked.
Layout TapCell(Dim dim, std::optional<Speech> speech, int slot, Vec2 size = kCellHole) {
    return When(slot != -1, TapHole(dim, std::move(speech), CellHole(slot, size)));
}

// Only points with the hand, flipped sideways. No speech and no hole are set, and the dim keeps
// its default.
TutorialLayout TapCloseButton(Vec2 position) {
    return {.hand = Hand{.at = position, .scale = kMirrored}};
}

// There is nothing to tap here, so the hand is left out and the closing `true` lets the player
// continue instead.
TutorialLayout Explain(Speech speech, Rect hole) {
    return {Dim::Dark, std::move(speech), {hole}, {}, true};
}

/// Through one hole around both cells.
Layout Merge(Dim dim, std::optional<Speech> speech, int from, int to, Rect hole) {
    // Only `from` is checked: `to` is either a fixed slot or the second of a pair, which is valid
    // whenever the first is. The check must precede `Holding`, which looks up both positions.
    if (from == -1) return {};
    // A hand with two positions shows a drag from the first to the second.
    return TutorialLayout{dim, std::move(speech), {Holding(hole, {from, to})}, Hand{SlotPos(from), SlotPos(to)}};
}

// The target slot is fixed, while the dragged item may lie anywhere usable. `Merge` widens the
// upright hole if the two cells do not fit in it.
Layout MergeDownTo(int slot, int itemIndex) {
    const int from = FirstSlotOf(itemIndex);
    return Merge(Dim::Clear, {}, from, slot, HoleBetween(from, slot, kColumnHole));
}

/// Through a hole at each end.
Layout Carry(Dim dim, Speech speech, int from, Rect to) {
    // Unlike `Merge`, this leaves what lies between the two ends covered. The hand drags to the
    // centre of the second hole.
    return When(from != -1,
                TutorialLayout{dim, std::move(speech), {CellHole(from), to}, Hand{SlotPos(from), to.Center()}});
}

Layout TakeReward(Dim dim, TutorialType step, int itemIndex) {
    const Ref<Quest_QuestManage> strip = Scene()->QuestManage;
    // Only the front reward is compared, so the step has no layout while a different item waits
    // ahead of the expected one, or while the board is full.
    return When(Player()->RewardList->GetFrontItemIndex() == itemIndex && HasFreeCell(),
                TapHole(dim, Smile(TopMiddle, step), Hole(strip->GetRewardListPos(), strip->GetRewardListSize())));
}

Rect CardHole(const Quest_QuestLargeManage& card) {
    return Hole(card.GetCardPos(), card.GetCardSize() + kCardMargin);
}

Layout SetNoAlphaForceQuestClear(TutorialType step, std::optional<Speech> speech = {}) {
    const Ref<Quest_QuestManage> strip = Scene()->QuestManage;
    // The step must be one that `OrderTutorial` ties to an order, because `value()` throws on an
    // empty result.
    const int order = OrderTutorial::OrderOf(step).value();
    const Ref<Quest_QuestLargeManage> card = strip->FindCard(order);
    // The card may be gone, or its order may still lack something. In both cases pointing at the
    // claim button would lead nowhere.
    if (!card || !strip->CanBeClear(order)) return {};
    return TutorialLayout{Dim::Clear, std::move(speech), {CardHole(*card)}, Hand{card->GetClaimButtonPos()}};
}

/// The first claims also show the item that the guest is about to get.
Layout ServeItem(TutorialType step, int itemIndex) {
    // Starts from the plain claim, which already has the card's hole and the hand on its button,
    // then darkens the rest and adds a hole around the item. Without that item on the board there
    // is no layout, even if the order could be claimed.
    Layout layout = SetNoAlphaForceQuestClear(step, Smile(TopMiddle, step));
    const int slot = FirstSlotOf(itemIndex);
    if (!layout || slot == -1) return {};
    layout->dim = Dim::Dark;
    layout->holes.push_back(CellHole(slot, {200, 200}));
    return layout;
}

// The hole frames the whole card, but the hand points at the first item that the order asks for.
Layout LookUpNeed(TutorialType step, int order) {
    const Ref<Quest_QuestLargeManage> card = Scene()->QuestManage->FindCard(order);
    if (!card) return {};
    return TutorialLayout{Dim::Dark, Smile(TopMiddle, step), {CardHole(*card)}, Hand{card->GetFirstItemPos()}};
}

Layout ProduceForOrder(TutorialType step) {
    const Ref<Quest_QuestManage> strip = Scene()->QuestManage;
    const int basket = FirstSlotOf(kBasket);
    // A basket that exists but cannot produce now rules the step out. A missing basket does not;
    // that case is handled further down.
    if (basket != -1 && !CanProduce(basket)) return {};
    TutorialLayout layout{Dim::Dark, Smile(TopMiddle, step)};
    layout.holes = {HoleBetween(kDispenser1Slot, kBasket3Slot, {500, 500}),
                    Hole(strip->GetFirstQuestPos(), strip->GetFirstQuestSize())};
    // Without a basket both holes are still shown, only without a hand, as there is nothing to
    // point at.
    if (basket == -1) return layout;
    // The front hole is the one over the board. It grows if the basket has been moved out of it;
    // the hole over the orders stays.
    layout.holes.front() = Holding(layout.holes.front(), {basket});
    layout.hand = Hand{SlotPos(basket)};
    return layout;
}

// Clear unless told otherwise: of the steps that use this, only `OutMeta1_1` asks for the dark
// dim.
Layout SetNoAlphaGoToOutMeta(std::optional<Speech> speech = {}, Dim dim = Dim::Clear) {
    const Ref<HousingQuestButtonManage> button = Scene()->HousingQuestButtonManage;
    const Vec2 size = Vec2(button->GetInGameHousingQuestButtonSize()) + kCardMargin;
    return When(button->CanClearQuest(),
                TapHole(dim, std::move(speech), Hole(button->GetInGameHousingQuestButtonPos(), size)));
}

Layout SetNoAlphaHousingQuestClear(TutorialType step, std::optional<Speech> speech = {}, Dim dim = Dim::Clear) {
    const auto quest = Player()->OutGameQuest->GetCurrentQuest();
    // The popup can be open for a different quest than the one this step teaches, so the current
    // quest has to call for exactly this step.
    if (!quest || HousingTutorial::DuePopupStep(quest->key) != step) return {};
    const Ref<OutGameQuestPopup> popup = CommonUIHelper::Instance()->GetOutGameQuestPopup();
    const Vec2 size = Vec2(popup->GetConfirmButtonSize()) + kButtonMargin;
    return When(IsShown(popup), TapHole(dim, std::move(speech), Hole(popup->GetConfirmButtonPos(), size)));
}

// Each of these steps needs the item information to be open. The two that explain a part of it
// have their own case, and the remaining ones point at its close button.
Layout InItemInformation(TutorialType step) {
    const Ref<ItemObject_Description_PopupManage> popup = CommonUIHelper::Instance()->GetOpenedItemDescriptionPopup();
    if (!popup) return {};
    switch (step) {
        case OpenItemInfo1_2: return Explain(Normal(Bottom, step), Hole(popup->GetFirstLineCenterPos(), {950, 200}));
        case GeneratorInfo2_1:
            return Explain(Smile(Bottom, step), Hole(popup->GetItemAreaPos(), popup->GetItemAreaSize()));
        default: return TapCloseButton(popup->GetCloseButtonPosition());
    }
}

// Items to be merged are searched for, since the player may have moved them, while most holes
// start from the cells where they are expected and grow if needed. A step without a case of its
// own is taken for a plain claim of an order.
Layout LayOutIntroduction(TutorialType step) {
    switch (step) {
        case StartIngame:
            return TutorialLayout{.hand = Hand{Scene()->BottomManage->GetInGameButtonPosition(), {}, kMirrored, -50}};
        case RewardList_1: return TakeReward(Dim::Dark, step, kBasket1);
        case RewardList_2: return TakeReward(Dim::Clear, step, kBasket1);
        // Both halves can lie anywhere, so both are searched for. In the next two merges only the
        // dragged part is, because its counterpart has a fixed cell.
        case MergeGenerator1_1: {
            const auto [from, to] = FirstPairOf(kBasket1);
            return Merge(Dim::Dark, Smile(TopMiddle, step), from, to,
                         HoleBetween(kFirstPartSlot, kSecondPartSlot, kColumnHole));
        }
        case MergeGenerator1_2:
            return Merge(Dim::Dark, Smile(TopMiddle, step), FirstSlotOf(kBasket2), kBasket2Slot,
                         HoleBetween(kFirstPartSlot, kBasket2Slot, {400, 400}));
        case MergeGenerator1_3:
            return Merge(Dim::Dark, Normal(TopMiddle, step), FirstSlotOf(kBasket3), kBasket3Slot,
                         HoleBetween(kBasket2Slot, kBasket3Slot, kColumnHole));
        case GeneratorInfo1: {
            const Ref<RechargeCookerLevelUpPopup> popup = CommonUIHelper::Instance()->ItemLevelUpPopup;
            return When(IsShown(popup),
                        TutorialLayout{.speech = Smile(Bottom, step), .hand = Hand{popup->GetConfirmButtonPos()}});
        }
        case GenerateItem1_1:
            return When(CanProduce(FirstSlotOf(kBasket)),
                        TapCell(Dim::Clear, Smile(TopMiddle, step), FirstSlotOf(kBasket)));
        // Asks only that the basket exists, not that it can produce, and cuts no hole. It
        // therefore stays up when the charges or the energy run out.
        case GenerateItem1_2:
            return When(FirstSlotOf(kBasket) != -1,
                        TutorialLayout{.speech = Smile(TopMiddle, step), .hand = Hand{SlotPos(FirstSlotOf(kBasket))}});
        // The two berries may lie in any two cells, so the hole is measured from where they are
        // instead of from fixed slots.
        case MergeItem1: {
            const auto [from, to] = FirstPairOf(kBlueberry);
            return Merge(Dim::Clear, Smile(TopMiddle, step), from, to, HoleSpanning(from, to, {100, 100}, {250, 250}));
        }
        case QuestComplete1: return ServeItem(step, kStrawberry);
        case GenerateItem2: return ProduceForOrder(step);
        case QuestComplete2: return ServeItem(step, kApple);
        case OpenItemInfo1_1: return LookUpNeed(step, kExplainedOrder);
        case OpenItemInfo1_2:
        case OpenItemInfo1_3:
        case GeneratorInfo2_1:
        case GeneratorInfo2_2: return InItemInformation(step);
        case QuestComplete3: return SetNoAlphaForceQuestClear(step, Smile(TopMiddle, step));
        case OutMeta1_1: return SetNoAlphaGoToOutMeta(Normal(TopMiddle, step), Dim::Dark);
        // Repeats the text of the step before, now at the bottom of the screen.
        case OutMeta1_2: return SetNoAlphaHousingQuestClear(step, Normal(Bottom, OutMeta1_1), Dim::Dark);
        case OutMeta2_1: return SetNoAlphaGoToOutMeta(Normal(TopMiddle, step));
        case OutMeta2_2: return SetNoAlphaHousingQuestClear(step, Normal(Bottom, step));
        // With the dispenser part 300 above or below its target the hole is 150 by 350; with both
        // in one row and 300 apart it is 400 by 200.
        case MergeGenerator2_1: {
            const int from = FirstSlotOf(kDispenser1);
            return Merge(Dim::Clear, {}, from, kDispenser1Slot,
                         HoleSpanning(from, kDispenser1Slot, {100, 50}, {150, 200}));
        }
        case MergeGenerator2_2: return MergeDownTo(kDispenser2Slot, kDispenser2);
        case MergeGenerator2_3: return MergeDownTo(kDispenser3Slot, kDispenser3);
        // Shows the item and its description together, so the panel has to describe the dispenser
        // already. `Prepare` sees to that.
        case BottomDesc1:
            return When(FirstSlotOf(kDispenser) != -1, TutorialLayout{Dim::Dark,
                                                                      Smile(TopMiddle, step),
                                                                      {PanelHole(), CellHole(FirstSlotOf(kDispenser))},
                                                                      Hand{Panel()->GetItemPos(), {}, {1, -1}, 128}});
        case GenerateItem3:
            return When(CanProduce(FirstSlotOf(kDispenser)), TapCell(Dim::Clear, {}, FirstSlotOf(kDispenser)));
        case OutMeta3_1:
        case OutMeta4_1:
        case OutMeta5_1: return SetNoAlphaGoToOutMeta();
        case OutMeta3_2:
        case OutMeta4_2:
        case OutMeta5_2: return SetNoAlphaHousingQuestClear(step);
        // Reached by the claims that need no words. A new step of this group without a case ends
        // up here too, and must then have an order.
        default: return SetNoAlphaForceQuestClear(step);
    }
}

// The first step shows only at exactly the first reward level, so a player who is already past it
// gets no layout. The other two point into the reward popup and need it open.
Layout LayOutLevelUp(TutorialType step) {
    if (step == LevelUp1) {
        const Ref<UI_TopManage> bar = Scene()->TopManage;
        return When(
            Player()->UserData->GetLevel() == kFirstRewardLevel,
            TapHole(Dim::Clear, Smile(TopMiddle, step), Hole(bar->GetLevelIconPosition(), bar->GetLevelIconSize())));
    }
    const Ref<UI_UserLevelUpRewardPopup> pass = UIManager::Instance()->LevelUpRewardPopup;
    if (!IsShown(pass)) return {};
    if (step == LevelUp3) return TapCloseButton(pass->GetCloseButtonPos());
    const Vec2 button = pass->GetLevelClaimButtonPos(kFirstRewardLevel);
    // Once the last claimed level has reached the first reward level, there is nothing left to
    // claim and the step has no layout.
    return When(Player()->UserData->GetLastUserGetRewardLevel() < kFirstRewardLevel,
                TapHole(Dim::Clear, Smile(Middle, step), Hole(button, {300, 160})));
}

Layout LayOutEnergy(TutorialType step) {
    const Ref<CommonEnergyChargePopup> popup = CommonUIHelper::Instance()->EnergyChargePopup;
    return When(IsShown(popup), TapHole(Dim::Dark, Normal(Bottom, step),
                                        Hole(popup->GetClaimButtonPos(), popup->GetClaimButtonSize())));
}

Layout LayOutCooking(TutorialType step) {
    const int blender = FirstSlotOf(kBlender);
    // Slot -1 is not looked up. The steps that need the blender check again: `Cooker5` directly,
    // `Cooker9` through `TapCell`.
    const std::string uid = blender == -1 ? "" : Player()->Board->GetSlotData_byKey(blender)->UID;
    const Shared<UserData_Board_Cooker> cooks = Player()->Cooker;
    switch (step) {
        case Cooker1: return TakeReward(Dim::Dark, step, kBlenderPart);
        case Cooker2:
            return Carry(Dim::Dark, Smile(TopMiddle, step), FirstSlotOf(kBlenderPart), CellHole(kBlenderPartSlot));
        case Cooker3: return LookUpNeed(step, kFirstDishOrder);
        case Cooker5:
            // Possible only while the blender has no cooking entry under its UID, and only with a
            // strawberry to carry, which `Carry` checks.
            return When(blender != -1 && !cooks->GetCookerItemByUID(uid),
                        Carry(Dim::Clear, Smile(TopMiddle, step), FirstSlotOf(kStrawberry), CellHole(blender)));
        case Cooker6: return Explain(Smile(TopMiddle, step), PanelHole());
        case Cooker7:
            return When(Panel()->CanCook() && IsShown(Panel()->_cookInfo->_startCookButton),
                        TapHole(Dim::Dark, Normal(TopMiddle, step),
                                Hole(Panel()->GetCookStartButtonPos(), Panel()->GetCookStartButtonSize())));
        case Cooker8:
            // The hole shows the whole panel, while the hand points at the boost button inside it.
            return When(Panel()->_cookInfo->_cookingPanel->ActiveInHierarchy(),
                        TutorialLayout{Dim::Dark,
                                       Normal(TopMiddle, step),
                                       {PanelHole()},
                                       Hand{Panel()->GetCookBoostButtonPos(), {}, kMirrored, -75}});
        case Cooker9:
            // The finished dish needs a free cell, so a full board holds this step back.
            return When(cooks->IsCookerReadyForDone(uid) && HasFreeCell(),
                        TapCell(Dim::Dark, Smile(TopMiddle, step), blender, kWideCellHole));
        // An empty layout is still a value: the step counts as possible, and the overlay adds no
        // speech, hole or hand. `Cooker4` comes here. Returning no value would report it as
        // impossible.
        default: return TutorialLayout{};
    }
}

Layout LayOutBubble(TutorialType step) {
    const int slot = Player()->Board->GetBubbleItemSlotIndex();
    if (step == Bubble1) return TapCell(Dim::Dark, Smile(Top, step), slot, kWideCellHole);
    // The jewel button serves the chest timer as well, so its being shown is not enough; a bubble
    // must also be on the board.
    return When(slot != -1 && IsShown(Panel()->m_pJewelButton),
                TapHole(Dim::Dark, Smile(Middle, step),
                        ButtonHole(Panel()->GetBubbleTimeSkipPos(), Panel()->GetBubbleTimeSkipSize(), kWideCellHole)));
}

Layout LayOutShop(TutorialType step) {
    const Ref<ShopManage> shop = UIManager::Instance()->Shop;
    if (!IsShown(shop)) return {};
    return TutorialLayout{Dim::Dark,
                          Smile(Bottom, step),
                          {Hole(shop->GetDailyFreePanelPos(), {350, 600})},
                          Hand{shop->GetDailyFreeButtonPos()}};
}

// Storing an item needs an empty inventory slot, and taking one out needs the open inventory, a
// stored item and a free cell. `Inventory2`, a tap on the button, is the one step here that has a
// layout in any state.
Layout LayOutInventory(TutorialType step) {
    const Vec2 button = Scene()->InventoryButtonPanel->WorldRect().Center();
    const bool isOpen = Scene()->IsInventoryOpening;
    switch (step) {
        case Inventory1:
            return When(Player()->Inventory->IsRemainEmptyInventorySlot(),
                        Carry(Dim::Dark, Smile(Top, step), Scene()->BoardManage->GetAnyNormalSlotIndex(),
                              Hole(button, kWideCellHole)));
        case Inventory2: return TapHole(Dim::Dark, Smile(Middle, step), Hole(button, kCellHole));
        case Inventory3: {
            const Ref<Node> cell = Scene()->InventoryManage->GetFirstSlot();
            if (!isOpen || !cell || !HasFreeCell() || Player()->Inventory->GetItemIndexList().empty()) return {};
            return TapHole(Dim::Dark, Smile(TopMiddle, step), Hole(cell->WorldRect().Center(), {180, 180}));
        }
        default: return When(isOpen, TapHole(Dim::Dark, Smile(TopMiddle, step), Hole(button, kCellHole)));
    }
}

// The first step picks an item that can be sold. The later two depend on which button the panel
// shows at the moment: the one for selling or the one for taking the sale back.
Layout LayOutSelling(TutorialType step) {
    if (step == Sell1) return TapCell(Dim::Dark, Normal(Top, step), Scene()->BoardManage->GetAnySellableSlotIndex());
    const Ref<BottomDescriptionManage> panel = Panel();
    if (step == Sell2) {
        return When(IsShown(panel->m_pGoldButton),
                    TapHole(Dim::Dark, Normal(Middle, step),
                            ButtonHole(panel->GetItemSellButtonPos(), panel->GetItemSellButtonsize(), kSellHole)));
    }
    return When(IsShown(panel->m_pReturnButton), TapHole(Dim::Dark, Normal(Middle, step),
                                                         ButtonHole(panel->GetItemUnDiscardButtonPos(),
                                                                    panel->GetItemUnDiscardButtonSize(), kSellHole)));
}

Layout LayOutChest(TutorialType step) {
    const Ref<BottomDescriptionManage> panel = Panel();
    // -1 means that no chest is being opened. `Chest2` needs that state and `Chest3` the opposite,
    // so the two can never both have a layout.
    const bool isOpening = Player()->Board->GetIsAlreadyChestOpenProcessIndex() != -1;
    const int chest = Scene()->BoardManage->GetAnyChestSlotIndex();
    if (step == Chest1) {
        Layout layout = TapCell(Dim::Dark, Smile(Top, step), chest);
        // The chest can be tapped, but the player may also just continue; `TapCell` does not set
        // this by itself.
        if (layout) layout->hasContinue = true;
        return layout;
    }
    if (step == Chest2) {
        return When(chest != -1 && !isOpening && IsShown(panel->m_pTimerButton),
                    TapHole(Dim::Dark, Normal(Middle, step),
                            Hole(panel->GetChestOpenButtonPos(), panel->GetChestOpenButtonSize())));
    }
    return When(isOpening && IsShown(panel->m_pJewelButton),
                TapHole(Dim::Dark, Normal(Middle, step),
                        Hole(panel->GetChestTimerSkipButtonPos(), panel->GetChestTimerSkipButtonSize())));
}

}  // namespace

bool MustWait(TutorialType step) {
    const bool isPopupOpen = BackButtonManager::Instance()->PopupCount() > 0;
    // Steps that point into a popup must not wait for the popup count to drop to 0, since their
    // own popup is part of it and they would wait for as long as it is open. A new step of that
    // kind needs a case here, or it falls to the default.
    switch (step) {
        // These belong to the item information.
        case OpenItemInfo1_2:
        case OpenItemInfo1_3:
        case GeneratorInfo2_1:
        case GeneratorInfo2_2:
        case Cooker4: return false;
        // These point into another popup, which the item information would cover.
        case GeneratorInfo1:
        case OutMeta1_2:
        case OutMeta2_2:
        case OutMeta3_2:
        case OutMeta4_2:
        case OutMeta5_2:
        case LevelUp2:
        case LevelUp3:
        case Energy:
        case Shop:
        case Inventory3:
        case Inventory4: return static_cast<bool>(CommonUIHelper::Instance()->GetOpenedItemDescriptionPopup());
        // These point at the HUD.
        case StartIngame:
        // The view does not matter to these two, so unlike the default they ignore `IsIngame` and
        // the inventory.
        case LevelUp1: return isPopupOpen;
        // The remaining steps need the board in view and uncovered. `Inventory2` alone is let
        // through while the inventory is open.
        default: return isPopupOpen || !Scene()->IsIngame || (Scene()->IsInventoryOpening && step != Inventory2);
    }
}

void Prepare(TutorialType step) {
    if (step == RewardList_1 || step == RewardList_2) return Scene()->QuestManage->SetRewardButtonHint(false);
    // Stays -1 for the other steps, and also when the item is missing. The panel then keeps what
    // it describes.
    const int slot = step == BottomDesc1 ? FirstSlotOf(kDispenser)
                     : step == Chest2    ? Scene()->BoardManage->GetAnyChestSlotIndex()
                                         : -1;
    if (slot != -1) Panel()->SetDescription(slot);
}

// Relies on the declaration order of `TutorialType`: the bounds must ascend, and each group must
// lie together. `Bubble1` fails the first four tests, passes `step < Shop` and so goes to the
// bubble group. A step inserted between two others joins the group around it.
std::optional<TutorialLayout> LayOut(TutorialType step) {
    if (step < LevelUp1) return LayOutIntroduction(step);
    if (step < Energy) return LayOutLevelUp(step);
    if (step < Cooker1) return LayOutEnergy(step);
    if (step < Bubble1) return LayOutCooking(step);
    if (step < Shop) return LayOutBubble(step);
    if (step < Inventory1) return LayOutShop(step);
    if (step < Sell1) return LayOutInventory(step);
    if (step < Chest1) return LayOutSelling(step);
    return LayOutChest(step);
}

}  // namespace game::TutorialSteps
