/*
 * Plays the strip of order cards as a player would: a test starts a wave with its own orders and
 * items, taps or drags, waits for the animations, then checks cards, records and board locks.
 * Orders and items are set up in the lambda given to StartAtWave, before the view settles, because
 * Need, Put and Supply write records only. Shown() answers for the moment it is called, so a test
 * that compares across a claim copies the indexes first. Several tests press twice, restart or
 * leave in the middle of a claim, since pay and locks must come out right however the animation
 * ends.
 */
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/text/Localization.h"
#include "game/board/BoardManage.h"
#include "game/orders/Quest_QuestWavePopup.h"
#include "game/orders/RewardListButton.h"
#include "game/orders/WaveButton.h"
#include "game/orders/WaveProgress.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/world/characters/SpineSkinChanger.h"
#include "tests/game/orders/OrdersFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Three orders on show, more in the queue, and a reward.
constexpr int kBusyWave = 38;
/// One order each; only the second wave has a reward.
constexpr int kPlainWave = 5, kRewardWave = 9;
constexpr int kFruit = 101002, kBigFruit = 101003, kDrink = 111002, kBigDrink = 111003;

class OrderStripTest : public OrdersFixture {
protected:
    // Gives a writable reference into the shared order table, so an edit reaches all readers of
    // that order and not just one card. The tests edit inside the prepare step, before the cards
    // are checked.
    static IngameQuestInfo::Info& EditOrder(int questIndex) { return Metadata::IngameQuest.infos.At(questIndex); }

    // The need is held in three forms that must agree: {{kDrink, 1}, {kBigDrink, 1}} also becomes
    // the keys {kDrink, kBigDrink} and the counts {1, 1}.
    static void Need(int questIndex, const OrderedMap<int, int>& needs) {
        IngameQuestInfo::Info& order = EditOrder(questIndex);
        order.need_items_info = needs;
        order.need_item = needs.Keys();
        order.need_count = needs.Values();
        // Comes last, so that the refresh reads the new needs and not the old ones.
        Player().Quest->RefreshQuestItemTable();
    }

    // Sorts by the position of the cards on screen, which can differ from the order of the indexes
    // in Shown(). Each order on show must have a card, because the result of FindCard is
    // dereferenced.
    static std::vector<int> LeftToRight() {
        std::vector<int> orders = Shown();
        std::ranges::sort(orders, {}, [](int questIndex) { return Strip().FindCard(questIndex)->GetCardPos().x; });
        return orders;
    }

    static int Stacked() { return Player().RewardList->GetCurrentItemCount(); }
    // A claim holds two locks, the process flag and the blocking object over the board. Both must
    // be released before the board counts as free.
    static bool IsBoardFree() {
        return !Scene().IsQuestClaimProcess && !Scene().BoardManage->m_pBoardBlock->ActiveSelf();
    }
};

// Order c has its one item and order a has three fruits for a need of two, so both are ready; b
// lacks kBigDrink and goes last. The counter stops at the need: "2/2", not "3/2".
TEST_F(OrderStripTest, CardsCountWhatIsAtHandAndTheReadyOnesComeFirst) {
    StartAtWave(kBusyWave, [] {
        Need(Shown().at(0), {{kFruit, 2}});
        Need(Shown().at(1), {{kDrink, 1}, {kBigDrink, 1}});
        Need(Shown().at(2), {{kBigFruit, 1}});
        Put(kFruit, 3);
        Put(kDrink);
        Put(kBigFruit);
    });
    const int a = Shown().at(0), b = Shown().at(1), c = Shown().at(2);
    EXPECT_THAT(LeftToRight(), ElementsAre(c, a, b));
    const Ref<Quest_QuestLargeManage> card = Strip().FindCard(a);
    EXPECT_EQ(card->_questItemTexts.at(0)->GetText(), "2/2");
    EXPECT_EQ(card->_spineCharacter->Player().AnimationName(), "01.Happy");
    EXPECT_EQ(Strip().FindCard(b)->_questItemTexts.at(1)->GetText(), "0/1");

    // Dust and a box each take one fruit out of the count, which leaves 3 - 2 = 1. Order a falls
    // back to "1/2", loses its claim button and moves behind b.
    Player().Board->GetSlotData_byKey(0)->IsDust = true;
    Player().Board->GetSlotData_byKey(1)->IsBox = true;
    // The flags were set straight on the records, so the strip has to be told to look again.
    Strip().UpdateQuestList();
    EXPECT_THAT(LeftToRight(), ElementsAre(c, b, a));
    EXPECT_EQ(card->_questItemTexts.at(0)->GetText(), "1/2");
    EXPECT_FALSE(card->_claimButton->GetNode().ActiveSelf());
    EXPECT_EQ(card->_spineCharacter->Player().AnimationName(), "IDLE");
}

TEST_F(OrderStripTest, TheStripScrollsToAnOrderWhenItBecomesReadyAndOnlyThen) {
    StartAtWave(kBusyWave, [] {
        Need(Shown().at(2), {{kFruit, 1}});
        // The last item added comes out first, so a single tap on the stack yields kFruit and
        // completes the third order.
        Player().RewardList->AddRewardItems({kDrink, kFruit});
    });
    const Ref<ScrollRect> scroll = Strip()._questScrollRect;
    Play().Tap("RewardStack");
    Play().Wait(0.7);
    EXPECT_NEAR(Strip().FindCard(Shown().at(2))->GetCardPos().x, kScreenWidth / 2, 1);

    // The order is still ready, but it did not become ready just now. A refresh must therefore
    // leave the strip at the left end, where the player has put it.
    scroll->SetHorizontalNormalizedPosition(0);
    Strip().UpdateQuestList();
    Play().Wait(0.7);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0);
}

TEST_F(OrderStripTest, AClaimPaysOnceTakesTheItemsAndCallsTheNextGuest) {
    StartAtWave(kBusyWave, [] {
        Need(Shown().at(0), {{kDrink, 1}});
        Need(Shown().at(1), {{kFruit, 2}, {kBigFruit, 1}});
        EditOrder(Shown().at(1)).reward_item_id = {kBigDrink};
        Supply(Shown().at(0));
        Supply(Shown().at(1));
    });
    // Taken before anything is served: at(0) to at(2) are on show, and at(3) is the first in the
    // queue, which has to move up after the claim.
    const std::vector<int> before = Player().Quest->GetAllRemainQuestIndex();
    const int gold = Player().UserData->Gold();
    const Ref<Button> serve = Strip().FindCard(before.at(1))->_claimButton;

    TapServe(before.at(1));
    // Raises the click directly, so the second press reaches the button whatever covers it by now.
    // The gold below must still grow by one reward only.
    serve->onClick.Raise();
    // This order is ready too, but a claim is under way. The tap must have no effect, so the order
    // is still on show at the end.
    TapServe(before.at(0));
    EXPECT_FALSE(IsBoardFree());
    Play().Wait(kClaimSeconds);

    EXPECT_TRUE(IsBoardFree());
    EXPECT_THAT(Shown(), ElementsAre(before.at(0), before.at(2), before.at(3)));
    EXPECT_TRUE(Strip().FindCard(before.at(3))->GetNode().ActiveSelf());
    EXPECT_EQ(Player().UserData->Gold(), gold + Order(before.at(1)).reward_gold);
    EXPECT_EQ(Player().Board->GetExistQuestItemCount(kFruit), 0);
    EXPECT_EQ(Player().RewardList->GetFrontItemIndex(), kBigDrink);
    // One order served out of the full number in the wave, which is why the size was taken before
    // the claim.
    EXPECT_EQ(Strip()._wavePopupButton->_text->GetText(), fmt::format("1/{}", before.size()));
    EXPECT_TRUE(Play().Find("TopLayer_ForQuest/JumpingGift")) << "the gift flies on while its card is reused";
}

TEST_F(OrderStripTest, AStoredItemServesAnOrderAndFindsACardThatHasMovedMeanwhile) {
    StartAtWave(kBusyWave, [] {
        Need(Shown().at(0), {{kFruit, 1}});
        EditOrder(Shown().at(0)).reward_item_id = {kDrink};
        Put(kFruit);
    });
    // The only fruit goes into the inventory, so the claim has to be served from there while the
    // board is empty.
    Play().Drag(Cell(0).GetNode(), *Scene().InventoryButtonPanel);
    Settle();
    ASSERT_TRUE(Items().empty());

    const Ref<Quest_QuestLargeManage> card = Strip().FindCard(Shown().at(0));
    const Vec3 before = card->GetFirstItemPos();
    TapServe(Shown().at(0));
    const Ref<Item> flying = Scene().TopLayer_ForQuest->GetComponentInChildren<Item>();
    // Read again after the tap: the kDrink reward makes the stack appear and pushes the card
    // aside. A flight that ended at the old place would stop more than 100 units away and miss the
    // limit of 20.
    const Vec3 target = card->GetFirstItemPos();
    EXPECT_GT(target.x, before.x + 100) << "the reward stack has appeared before the card";
    EXPECT_TRUE(Play().WaitUntil([&] { return glm::distance(flying->GetNode().Position(), target) < 20; }, 1));

    Play().Wait(kClaimSeconds);
    EXPECT_TRUE(IsBoardFree());
    EXPECT_EQ(Player().Board->GetExistQuestItemCount(kFruit), 0);
}

// Orders 1 to 3 each fill a wave of their own, so each serve must raise the wave by one. Between
// them they try -1 and 0 for both gold and experience, and a missing reward must not keep the
// claim from ending.
TEST_F(OrderStripTest, AnOrderWithoutGoldOrExperienceStillLeaves) {
    StartAtWave(1, [] {
        EditOrder(1).reward_gold = -1;
        EditOrder(2).reward_exp = 0;
        EditOrder(3).reward_gold = 0;
        EditOrder(3).reward_exp = -1;
        for (const int questIndex : {1, 2, 3}) Supply(questIndex);
    });
    EXPECT_FALSE(Play().Shows("+-1"));
    for (const int wave : {1, 2, 3}) {
        ServeLeftmost();
        EXPECT_EQ(Wave(), wave + 1);
        // Stops here on failure, because the next serve could not work on a blocked board.
        ASSERT_TRUE(IsBoardFree());
    }
}

TEST_F(OrderStripTest, ARefusedClaimLeavesNothingBlocked) {
    StartAtWave(kPlainWave, SupplyWave);
    // Set without a refresh, so the card still offers its button although the item no longer
    // counts. The refusal has to come from the claim itself, and it must undo whatever the claim
    // has locked.
    Player().Board->GetSlotData_byKey(0)->IsDust = true;
    TapServe(Shown().front());
    EXPECT_TRUE(IsBoardFree());
    EXPECT_TRUE(Strip()._questScrollRect->horizontal);
    EXPECT_FALSE(Strip().AnyQuestCanBeCleared());
    EXPECT_EQ(Wave(), kPlainWave);
}

// Nothing is supplied and no order is edited, so the test relies on the first need of this wave
// being a dish in the game data.
TEST_F(OrderStripTest, ADishShowsThatItMustBeCookedAndATapDescribesIt) {
    constexpr int kDishWave = 20;
    StartAtWave(kDishWave);
    EXPECT_EQ(Strip().FindCard(Shown().front())->_questItemStateGroup.at(0)->GetCurrentState(), eStateList::Index_0);
    Play().Tap("OrderCard/Need");
    Play().Wait(0.5);
    EXPECT_TRUE(Play().Find("ItemObject_Description_Popup"));
}

TEST_F(OrderStripTest, TheWaveRewardWaitsForTheLastOrderAndPaysOnce) {
    StartAtWave(kRewardWave, SupplyWave);
    // A copy, because Current() speaks of the wave being played and that moves on when the reward
    // is paid.
    const std::vector<int> reward = WaveProgress::Current().rewardItems;
    Play().Tap("WaveButton");
    Play().Wait(0.4);
    Play().Tap("QuestWavePopup/Confirm");
    Play().Wait(0.3);
    EXPECT_TRUE(Play().Shows("still waiting"));
    EXPECT_EQ(Stacked(), 0);
    Play().Tap("QuestWavePopup/CloseButton");
    Play().Wait(0.4);

    TapServe(Shown().front());
    Play().Tap("WaveButton");
    EXPECT_FALSE(Play().Find("QuestWavePopup")) << "not while the card is leaving";
    Play().Wait(kClaimSeconds + 0.4);
    EXPECT_EQ(Wave(), kRewardWave);

    // Nobody taps the wave button here: the popup has to open by itself once the last card has
    // left. The wave itself only advances when the reward is confirmed.
    const Ref<Quest_QuestWavePopup> popup = Play().Find("QuestWavePopup")->GetComponent<Quest_QuestWavePopup>();
    Play().Tap("QuestWavePopup/Confirm");
    // A second press on the same popup. The stack must hold the reward once, not twice.
    popup->m_pButton_Confirm->onClick.Raise();
    Play().Wait(1.2);
    EXPECT_EQ(Stacked(), std::ssize(reward));
    EXPECT_EQ(Wave(), kRewardWave + 1);
    EXPECT_TRUE(Strip().FindCard(Shown().front()));
    EXPECT_FALSE(Play().Find("WaveButton"));
    EXPECT_FALSE(Scene().BlockCameraMove);
    // The reward picture has flown off to the stack and must be back under its popup for the next
    // time.
    EXPECT_EQ(popup->_rewardAnims.at(0)->GetNode().Parent(), Ref<Node>(popup->GetNode()));
}

// Restarts right after the tap, with no wait for the animation. The gold must already be in the
// save, and the wave reward must still be there to collect through the wave button.
TEST_F(OrderStripTest, AKillInTheMiddleOfAWavesLastClaimLosesNothing) {
    StartAtWave(kRewardWave, SupplyWave);
    const int gold = Player().UserData->Gold() + Order(Shown().front()).reward_gold;
    TapServe(Shown().front());
    RestartOnBoard();
    EXPECT_EQ(Player().UserData->Gold(), gold);

    Play().Tap("WaveButton");
    Play().Wait(0.4);
    Play().Tap("QuestWavePopup/Confirm");
    EXPECT_EQ(Wave(), kRewardWave + 1);
    EXPECT_GT(Stacked(), 0);
}

TEST_F(OrderStripTest, TheClosingSignGoesUpOnceAfterTheLastWave) {
    WaitForSave(Play());
    StartAtWave(Metadata::IngameQuestWave.infos.Count(), SupplyWave);
    while (!Shown().empty()) ServeLeftmost();
    // Only a last wave with a reward opens the popup, and then the sign has to wait until it is
    // confirmed.
    if (!WaveProgress::Current().rewardItems.empty()) Play().Tap("QuestWavePopup/Confirm");
    Play().Wait(0.5);
    EXPECT_TRUE(Play().Shows("Everyone is served"));

    const int children = Strip().m_pObject_Content->ChildCount();
    // Asks for a further wave when there is none. The unchanged child count shows that no second
    // sign was added.
    Player().Quest->SetNextQuestWave();
    EXPECT_EQ(Strip().m_pObject_Content->ChildCount(), children);
    RestartOnBoard();
    EXPECT_TRUE(Play().Shows("Everyone is served"));
}

TEST_F(OrderStripTest, TheRewardStackHandsOutTheNewestUntilTheBoardIsFull) {
    StartAtWave(kPlainWave, [] {
        // Leaves two free slots for three rewards. The taps place kBigFruit, then kFruit; the
        // third finds no room, so kBigDrink stays in the stack and the toast appears.
        Put(kDrink, BoardDataItem::kSlotCount - 2);
        Player().RewardList->AddRewardItems({kBigDrink, kFruit, kBigFruit});
    });
    const RewardListButton& button = *Strip()._rewardListButton;
    EXPECT_EQ(button._countText->GetText(), "3");
    EXPECT_TRUE(button._multipleBG->ActiveSelf());

    for (int tap = 0; tap < 3; ++tap) Play().Tap("RewardStack");
    Play().Wait(0.3);
    EXPECT_TRUE(Play().Shows(Localization::Get("toast_message_full_board")));
    // One item is left, so the background for several items must be gone.
    EXPECT_FALSE(button._multipleBG->ActiveSelf());

    RestartOnBoard();
    EXPECT_EQ(Player().Board->GetItemIndex_byKey(BoardDataItem::kSlotCount - 2), kBigFruit);
    EXPECT_EQ(Player().Board->GetItemIndex_byKey(BoardDataItem::kSlotCount - 1), kFruit);
    EXPECT_EQ(Player().RewardList->GetFrontItemIndex(), kBigDrink);
}

TEST_F(OrderStripTest, AClaimEndsAlsoWhenThePlayerLeavesTheBoardMeanwhile) {
    // Supplies each remaining order of the wave, so the second exit also finds one that can be
    // claimed.
    StartAtWave(25, SupplyWave);
    for (const char* exit : {"OrderStrip/DailyMissions", "HomeButton"}) {
        const int order = Shown().front();
        Strip().FindCard(order)->OnButton_Claim();
        // Raises the click directly, so the exit works even while the claim blocks the screen.
        Play().Find(exit)->GetComponent<Button>()->onClick.Raise();
        Play().Wait(kClaimSeconds + 0.6);
        EXPECT_FALSE(Scene().IsQuestClaimProcess) << exit;
        EXPECT_FALSE(Board().m_pBoardBlock->ActiveSelf()) << exit;
        if (Play().Find("DailyQuestPopup")) Play().Tap("DailyQuestPopup/CloseButton");
        Play().Wait(0.4);
    }
}

}  // namespace
}  // namespace game
