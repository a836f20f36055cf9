/*
 * Lets an Autoplayer go through the tutorial and checks what the player sees and what the save
 * records. The first tests play a new game up to the wave after the introduction, with restarts,
 * stray input or popups in between. The lessons that come later start on a prepared board, where
 * the record of one lesson is wiped so that it comes up again. PlayUntil does the playing,
 * WatchUntil adds a look at each new step, and Learn uses both to check a whole lesson. The goals
 * are conditions on the saved progress, so they also hold across a restart.
 */
#include <fmt/format.h>

#include <random>
#include <set>

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/board_panels/BottomDescriptionManage.h"
#include "game/data/GameDefine.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/orders/tutorial/TutorialManage.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/UI_BottomManage.h"
#include "game/ui/hud/UI_TopManage.h"
#include "tests/game/orders/OrdersFixture.h"
#include "tests/play/autoplay/Autoplayer.h"

namespace game {
namespace {

using enum TutorialType;
using testing::IsEmpty;

/// The first wave after the introduction.
constexpr int kOpenCafeWave = 21;

// The live progress record, open for writing: the lessons set energy, level and completed steps
// through it. It is looked up at each call, and no test keeps it across a restart.
UserDataItem& Progress() {
    return *InfoManager::Instance()->UserData->userDataItem;
}
bool IsDone(TutorialType step) {
    return InfoManager::Instance()->UserData->IsTutorialDone(step);
}

// Counts the introduction, cooking and level lessons only. Steps of the bubble, chest, inventory
// or sell lessons do not change it.
size_t StepsDone() {
    return Progress().CompletedIngameTutorial.size() + Progress().CompletedCookerTutorial.size() +
           Progress().CompletedLevelUpTutorial.size();
}

// Empty without an overlay, but also when the overlay exists and has no layout on show. A step
// that waits for its screen therefore reads as no step, although the tutorial may still be active.
std::optional<TutorialType> ShownStep() {
    const Ref<TutorialManage> overlay = CommonUIHelper::Instance()->TutorialPopup;
    if (!overlay || !overlay->ShownLayout()) return {};
    return TutorialType{overlay->CurrentTutorialIndex()};
}

class TutorialTest : public OrdersFixture {
protected:
    // Makes a new player for each call, so nothing but the game itself carries over from one goal
    // to the next.
    void PlayUntil(const std::function<bool()>& goal) {
        Autoplayer player(Play());
        player.skipsStory = skipsStory_;
        player.PlayUntil(goal);
    }

    /// Also looks at each step as it comes.
    void WatchUntil(const std::function<bool()>& goal) {
        // The look is hidden in the goal, which is asked again and again during play. The insert
        // succeeds only the first time a step is met, so each step is examined once per test.
        PlayUntil([&] {
            if (const auto step = ShownStep(); step && seen_.insert(*step).second) ExpectClearPicture(*step);
            return goal();
        });
    }

    // Checks the picture of a step: the hand points into a hole, is not cut off, and the speech
    // bubble covers neither.
    void ExpectClearPicture(TutorialType step) {
        SCOPED_TRACE(static_cast<int>(step));
        // Gives the step time to come to rest before it is measured. It may be over by then, and
        // in that case there is nothing left to check.
        Play().Wait(0.6);
        if (ShownStep() != step) return;
        // Pictures are taken only when this variable names a folder; each file is named after the
        // number of its step.
        if (const char* folder = std::getenv("TUTORIAL_SHOTS"))
            Play().Shot(fmt::format("{}/{}.png", folder, static_cast<int>(step)));
        const TutorialLayout& layout = *CommonUIHelper::Instance()->TutorialPopup->ShownLayout();
        if (layout.hand && !layout.holes.empty())
            EXPECT_TRUE(std::ranges::any_of(layout.holes, [&](Rect hole) { return hole.Contains(layout.hand->at); }));
        // The box of a turned hand is much larger than its picture.
        if (layout.hand && layout.hand->rotation == 0) {
            const Rect hand = CommonUIHelper::Instance()->TutorialPopup->_handImg->WorldRect();
            const Rect screen{0, 0, kScreenWidth, kScreenHeight};
            EXPECT_TRUE(screen.Contains(hand.Min()) && screen.Contains(hand.Max())) << "the hand is cut off";
        }
        if (const Ref<Node> bubble = Play().Find("Tutorial_Popup/Bubble")) {
            // A hole is where the player has to tap or look, so the text must not lie over it.
            for (const Rect& hole : layout.holes) EXPECT_FALSE(bubble->WorldRect().Overlaps(hole));
            if (layout.hand) EXPECT_FALSE(bubble->WorldRect().Contains(layout.hand->at));
            EXPECT_TRUE(Localization::Has(layout.speech->textKey));
        }
        EXPECT_THAT(ListOverflowingTexts(), IsEmpty());
    }

    static void ExpectIntroductionDone() {
        EXPECT_TRUE(Progress().IngameTutorialDone)
            << "last step: " << Player().UserData->GetLastCompletedIngameTutorial();
        EXPECT_TRUE(Progress().CookerTutorialDone) << testing::PrintToString(Progress().CompletedCookerTutorial);
    }

    /// Between its moves someone else taps and drags all over the screen.
    void PlayWithStrayInput(unsigned seed) {
        // A fixed seed gives a fixed series of numbers, so a failing run can be tried again with
        // the same seed.
        std::mt19937 random(seed);
        const auto anywhere = [&] {
            return Vec2(random() % static_cast<int>(kScreenWidth), random() % static_cast<int>(kScreenHeight));
        };
        // The open part of the first board, where a stray finger does the most.
        const auto anyCell = [&] {
            // Picks one of 4 columns and 5 rows, with 7 cells to a row: from 23 up to 23 + 3 + 7 *
            // 4 = 54.
            return Autoplayer::CellPosition(static_cast<int>(23 + random() % 4 + 7 * (random() % 5)));
        };
        // The stray moves run inside the goal, and so between the moves of the player. A coin is
        // tossed before each one: half of the checks add none, a quarter add one, and so on, about
        // one on average.
        PlayUntil([&] {
            // The settings could wipe the save, which is no fault of the tutorial.
            while (random() % 2 == 0 && !Play().Find("Setting_Popup")) {
                switch (random() % 4) {
                    case 0: Play().TapAt(anywhere()); break;
                    case 1: Play().TapAt(anyCell()); break;
                    case 2: Play().Drag(anywhere(), anywhere()); break;
                    default: Play().Drag(anyCell(), anyCell());
                }
            }
            return Wave() >= kOpenCafeWave;
        });
        ExpectIntroductionDone();
    }

    // Read at the start of each PlayUntil, so a test must change it before it begins to play.
    bool skipsStory_ = true;
    std::set<TutorialType> seen_;
};

TEST_F(TutorialTest, LeadsANewPlayerThroughEveryStepOnce) {
    skipsStory_ = false;
    WatchUntil([] { return Wave() >= kOpenCafeWave; });

    ExpectIntroductionDone();
    EXPECT_TRUE(Progress().LevelUpTutorialDone);
    // The steps of the introduction, cooking and level lessons, 54 in all. With the one that is a
    // popup of its own left out, 53 are seen on the overlay.
    EXPECT_EQ(StepsDone(), 42u + 9 + 3);
    // One of the cooking steps is a popup of its own.
    EXPECT_EQ(seen_.size(), StepsDone() - 1);
}

// Kills the game as soon as a step is recorded, when the next one is due or already on show. After
// 13 such breaks the introduction must still reach its end.
TEST_F(TutorialTest, GoesOnWhenTheGameIsKilledInsideALesson) {
    for (const TutorialType step :
         {RewardList_1, MergeGenerator1_3, MergeItem1, OpenItemInfo1_1, QuestComplete3, OutMeta1_1, LevelUp1,
          OutMeta2_2, GeneratorInfo2_1, Cooker1, Cooker3, Cooker5, Cooker7}) {
        PlayUntil([step] { return IsDone(step); });
        Play().KillAndRestart();
    }
    PlayUntil([] { return Wave() >= kOpenCafeWave; });
    ExpectIntroductionDone();
}

TEST_F(TutorialTest, SurvivesStrayInput) {
    PlayWithStrayInput(1);
}

TEST_F(TutorialTest, AStepInAPopupWaitsForItemInformationOpenedOverIt) {
    PlayUntil([] { return IsDone(OutMeta2_1); });
    // Opens over the popup in which the next step takes place. The step has to hide, and to return
    // by itself once the description is closed.
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(TutorialItems::kDispenser1);
    Play().Wait(1);
    EXPECT_EQ(ShownStep(), std::nullopt);
    Play().Tap("ItemObject_Description_Popup/CloseButton");
    EXPECT_TRUE(Play().WaitUntil([] { return ShownStep() == OutMeta2_2; }, 3));
}

/// The lessons that come up later, each on a board that calls for it.
class LessonTest : public TutorialTest {
protected:
    static constexpr int kTimedChest = 1001, kBubbleItem = 101004, kFruitPlatter = 101008;

    // The list and the flag go together: with only one of them reset, the record would call the
    // lesson both finished and not begun.
    static void Forget(std::vector<int>& steps, bool& isGroupDone) {
        steps.clear();
        isGroupDone = false;
    }
    /// With the top item of a chain, so that nothing can be merged.
    static void FillBoard(int itemIndex) {
        while (Player().Board->FindEmptySlotIndex() != -1) Put(itemIndex);
    }
    // Unlike Put, this chooses the slot, so that the test can tap the same cell afterwards.
    static void PutAt(int slot, int itemIndex) {
        Player().Board->ChangeSlotData_bySlotData(slot, Player().Board->ItemInfoToSlotDic(slot, itemIndex));
    }
    // Waits up to three seconds, so an expected "no" costs that whole time.
    bool Shows(TutorialType step) {
        return Play().WaitUntil([step] { return ShownStep() == step; }, 3);
    }
    // Plays a lesson from its first step to its last. A failed assertion in here leaves only this
    // helper, and the test goes on after the call.
    void Learn(TutorialType first, TutorialType last) {
        ASSERT_TRUE(Shows(first));
        WatchUntil([last] { return IsDone(last); });
        // Counts on step numbers without gaps and on an empty seen_: Chest1 to Chest3 must give 3.
        // A test can therefore watch only one lesson.
        EXPECT_EQ(std::ssize(seen_), static_cast<int>(last) - static_cast<int>(first) + 1);
        EXPECT_FALSE(CommonUIHelper::Instance()->IsTutorialActive());
    }

    void StartWithBubble() {
        StartAtWave(kOpenCafeWave, [] {
            Forget(Progress().CompletedBubbleTutorial, Progress().BubbleTutorialDone);
            PutAt(31, kBubbleItem);
            // One minute is enough to finish the lesson, and a skip of two minutes is sure to
            // overrun it.
            Player().Board->GetSlotData_byKey(31)->BubbleEndTicks = DateTime::Now().AddSeconds(60).Ticks();
        });
        CommonUIHelper::Instance()->OnCreateTutorialPopup(Bubble1);
    }
    void StartWithChest() {
        StartAtWave(kOpenCafeWave, [] {
            Forget(Progress().CompletedChestTutorial, Progress().ChestTutorialDone);
            PutAt(31, kTimedChest);
        });
        TapCell(31);
    }
};

TEST_F(LessonTest, TheFirstEnergyRefillIsFree) {
    StartAtWave(kOpenCafeWave, [] {
        Progress().EnergyTutorialDone = false;
        Progress().Energy = 0;
        PutAt(31, TutorialItems::kBasket);
    });
    // Noted before the lesson, so that a refill paid with jewels would show.
    const int jewels = Player().UserData->Jewel();
    TapCell(31);
    TapCell(31);
    Learn(Energy, Energy);
    EXPECT_EQ(Player().UserData->Jewel(), jewels);
    EXPECT_TRUE(Player().UserData->CanUseEnergy());
}

TEST_F(LessonTest, TheFirstBubblePopsForFree) {
    StartWithBubble();
    const int jewels = Player().UserData->Jewel();
    Learn(Bubble1, Bubble2);
    EXPECT_EQ(Player().UserData->Jewel(), jewels);
    EXPECT_EQ(Player().Board->GetExistQuestItemCount(kBubbleItem), 1);
}

TEST_F(LessonTest, ABubbleThatBurstsTakesItsStepAlong) {
    StartWithBubble();
    ASSERT_TRUE(Shows(Bubble1));
    Play().Skip(TimeSpan::FromMinutes(2));
    Play().Wait(1);
    EXPECT_FALSE(CommonUIHelper::Instance()->IsTutorialActive());
    // The step went away with its bubble without being learned, so it must not be recorded as
    // done.
    EXPECT_FALSE(IsDone(Bubble1));
}

TEST_F(LessonTest, TheShopGivesAPresent) {
    StartAtWave(kOpenCafeWave, [] { Progress().ShopTutorialDone = false; });
    Play().TapAt(Scene().TopManage->GetShopButtonPos());
    Learn(Shop, Shop);
}

TEST_F(LessonTest, TheLevelLessonGoesOnWhenTheGameIsKilledWhileItsRewardFlies) {
    StartAtWave(4, [] {
        Forget(Progress().CompletedLevelUpTutorial, Progress().LevelUpTutorialDone);
        Progress().Level = TutorialItems::kFirstRewardLevel;
    });
    Play().TapAt(Scene().TopManage->GetLevelIconPosition());
    ASSERT_TRUE(Shows(LevelUp2));
    // Taps where the hand points, which performs the step, and restarts before the reward has
    // landed.
    Play().TapAt(CommonUIHelper::Instance()->TutorialPopup->ShownLayout()->hand->at);
    RestartOnBoard();
    // Makes sure that the break came in the gap, with the action done and the step not yet
    // recorded. After the restart the lesson has to go on with LevelUp3 instead of repeating
    // LevelUp2.
    ASSERT_FALSE(IsDone(LevelUp2));

    Play().TapAt(Scene().TopManage->GetLevelIconPosition());
    Learn(LevelUp3, LevelUp3);
}

TEST_F(LessonTest, AFullBoardTeachesTheInventory) {
    StartAtWave(kOpenCafeWave, [] {
        Forget(Progress().CompletedInventoryTutorial, Progress().InventoryTutorialDone);
        FillBoard(kFruitPlatter);
    });
    TapCell(31);
    Learn(Inventory1, Inventory4);
    // The lesson may move items about, but it has to leave the board as full as it was.
    EXPECT_EQ(Player().Board->FindEmptySlotIndex(), -1);
}

TEST_F(LessonTest, SellingIsTaughtOnAnItemThatOnePressSells) {
    StartAtWave(kOpenCafeWave + 1, [] {
        Forget(Progress().CompletedSellTutorial, Progress().SellTutorialDone);
        // FillBoard uses empty slots only, so it goes round this apple. The apple must survive:
        // the lesson has to sell the item that was tapped in slot 31.
        PutAt(30, TutorialItems::kApple);
        FillBoard(kFruitPlatter);
    });
    TapCell(31);
    Learn(Sell1, Sell3);
    EXPECT_EQ(Player().Board->GetItemIndex_byKey(30), TutorialItems::kApple);
}

TEST_F(LessonTest, TheFirstChestOpensForFree) {
    StartWithChest();
    const int jewels = Player().UserData->Jewel();
    Learn(Chest1, Chest3);
    EXPECT_EQ(Player().UserData->Jewel(), jewels);
    EXPECT_TRUE(Player().Board->GetSlotData_byKey(31)->ChestOpened);
}

TEST_F(LessonTest, AFreeSkipTakenAfterARestartEndsTheLesson) {
    StartWithChest();
    // Stops with the last step still open. After the restart the button is pressed without being
    // led there, and that must close the lesson all the same.
    PlayUntil([] { return IsDone(Chest2); });
    RestartOnBoard();
    TapCell(31);
    Play().Tap(Scene().BottomDescriptionManage->m_pJewelButton->GetNode());
    EXPECT_TRUE(Progress().ChestTutorialDone);
}

TEST_F(LessonTest, AStepWaitsForItsScreenAndGivesUpOnARefusedAction) {
    StartAtWave(kOpenCafeWave, [] {
        // Removes a single step and leaves the rest of the introduction done, so that only this
        // step can come up.
        std::erase(Progress().CompletedIngameTutorial, static_cast<int>(GenerateItem3));
        PutAt(31, TutorialItems::kDispenser);
    });
    // The step is asked for while the board is out of view. It must stay hidden, then appear on
    // return without being asked for again.
    Scene().ChangeGameView(false);
    CommonUIHelper::Instance()->OnCreateTutorialPopup(GenerateItem3);
    EXPECT_FALSE(Shows(GenerateItem3));
    Scene().ChangeGameView(true);
    EXPECT_TRUE(Shows(GenerateItem3));

    // Without energy the item cannot be made, so the step could never be completed. It has to let
    // go of the screen and stay unrecorded.
    Progress().Energy = 0;
    Play().RunFrames();
    EXPECT_FALSE(CommonUIHelper::Instance()->IsTutorialActive());
    EXPECT_FALSE(IsDone(GenerateItem3));
}

TEST_F(LessonTest, TheCookingStoryPlaysToItsEndAndReportsNothingTwice) {
    StartAtWave(kOpenCafeWave);
    // All steps are already done at this point, so watching the story again must leave the number
    // as it is.
    const size_t steps = StepsDone();
    UIManager::Instance()->OpenCookerDescriptionPopup();
    Play().Wait(0.5);
    TapCell(31);
    EXPECT_TRUE(Play().Find("CookerTutorialPopup"));
    Play().Wait(2);
    if (const char* folder = std::getenv("TUTORIAL_SHOTS")) Play().Shot(fmt::format("{}/13004.png", folder));
    TapCell(31);
    EXPECT_FALSE(Play().Find("CookerTutorialPopup"));
    EXPECT_EQ(StepsDone(), steps);
}

TEST_F(LessonTest, TheWorldViewPointsOnlyBeginnersToTheBoard) {
    const auto showsHandAt = [](int level) {
        // Both values are set to the same level, so no free level reward is left to claim.
        Progress().Level = Progress().LastClaimedFreeLevelReward = level;
        Scene().ChangeGameView(false);
        return UIManager::Instance()->_regularHintHand->GetNode().ActiveSelf();
    };
    StartAtWave(1);
    // The limit itself still counts as a beginner; one level more does not.
    EXPECT_TRUE(showsHandAt(GameDefine::outgamehint_ingameplay_level));
    EXPECT_FALSE(showsHandAt(GameDefine::outgamehint_ingameplay_level + 1));
}

// The long forms, for --gtest_also_run_disabled_tests.
class TutorialSoakTest : public TutorialTest, public testing::WithParamInterface<unsigned> {};

TEST_P(TutorialSoakTest, DISABLED_SurvivesStrayInput) {
    // The parameter varies the game as well as the fingers: 7 plays seed 7 with stray input from
    // seed 107.
    options_.seed = GetParam();
    PlayWithStrayInput(100 + GetParam());
}

// The parameter is the number of steps after which the game is broken off. It also sets the wait
// and the kind of restart: 7 waits 0.3 * 3 = 0.9 seconds and kills, 8 restarts at once in the
// normal way.
TEST_P(TutorialSoakTest, DISABLED_GoesOnAfterOneRestart) {
    PlayUntil([] { return StepsDone() >= GetParam(); });
    Play().Wait(0.3 * (GetParam() % 4));
    GetParam() % 2 == 0 ? Play().Restart() : Play().KillAndRestart();
    PlayUntil([] { return Wave() >= kOpenCafeWave; });
    ExpectIntroductionDone();
}

// The upper end is left out, so this gives 1 to 54, one run for each step counted by StepsDone. A
// tutorial with more steps needs a wider range.
INSTANTIATE_TEST_SUITE_P(Each, TutorialSoakTest, testing::Range(1u, 55u));

}  // namespace
}  // namespace game
