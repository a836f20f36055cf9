/*
 * Checks the limits that tutorial steps put on the board: items that a step depends on cannot be
 * dragged away, and the expected action completes the step. The introduction tests prepare a saved
 * player at a given step and then enter the game. The cooking test instead starts on a normal
 * board and sets the lesson's progress by hand.
 */
#include "game/ui/CommonUIHelper.h"
#include "tests/game/board/BoardTest.h"

namespace game {
namespace {

using enum TutorialType;

class TutorialHooksTest : public BoardTest {
protected:
    /// A new player who has come as far as this step of the introduction, with these items added to the board.
    void ResumeAt(TutorialType step, const Layout& items) {
        // The player's data has to exist before its steps and items can be changed.
        WaitForSave(Play());
        // A UID holds the time, which must have moved on since the starting items were made.
        Play().RunFrames();
        Player().UserData->FinishCutScene();
        FindEveryItem();
        // Completes the steps before the wanted one and stops short of it, so that it is the one
        // shown.
        for (int done = static_cast<int>(StartIngame); done < static_cast<int>(step); ++done)
            Player().UserData->CompleteTutorial(TutorialType{done});
        for (const auto& [slot, item] : items) Player().Board->CreateSlotData_byCreateItem(slot, item);
        // Saved before the game is entered, so that the added items and finished steps are there
        // when the board comes up.
        Player().SaveAllLocalData();
        EnterGame(Play());
        Play().Wait(2);
        ASSERT_EQ(ShownStep(), step);
    }

    static TutorialType ShownStep() { return TutorialType{CommonUIHelper::Instance()->GetCurrentTutorialIndex()}; }
};

TEST_F(TutorialHooksTest, TheFirstMergeStepAllowsOnlyItsMerge) {
    constexpr int kPart = 100001;
    ResumeAt(MergeGenerator1_1, {{24, kPart}, {31, kPart}});
    const Layout before = Items();
    // Neither part may be moved to another cell. The board also holds the starting items, so it is
    // compared as a whole.
    DragItem(24, 47);
    DragItem(31, 47);
    ExpectBoard(before);

    DragItem(24, 31);
    EXPECT_TRUE(Player().UserData->IsTutorialDone(MergeGenerator1_1));
}

TEST_F(TutorialHooksTest, TheFirstGeneratorStaysPutUntilItHasBeenTapped) {
    ResumeAt(GenerateItem1_1, {{39, kBasket}});
    const Layout before = Items();
    DragItem(39, 47);
    ExpectBoard(before);

    // After the first tap the step is done, which is what the refused drag was waiting for.
    Use(39);
    EXPECT_TRUE(Player().UserData->IsTutorialDone(GenerateItem1_1));
}

TEST_F(TutorialHooksTest, TheToolStaysPutUntilItsFirstDishIsTaken) {
    StartWith({{31, kBlender}, {32, kFruit2}});
    // The fruit goes in before the lesson is reopened below, so no step can interfere with this
    // drag.
    DragItem(32, 31);
    UserDataItem& progress = *Player().UserData->userDataItem;
    progress.CookerTutorialDone = false;
    progress.CompletedCookerTutorial.clear();
    // Steps 1 to 8 are marked as done, which leaves the ninth, taking the dish, as the next to
    // show.
    for (int done = static_cast<int>(Cooker1); done <= static_cast<int>(Cooker8); ++done)
        Player().UserData->CompleteTutorial(TutorialType{done});
    Player().Cooker->StartCook_byKey(Record(31).UID);
    // Ten minutes are enough for the dish to be done, which the ninth step needs before it
    // appears.
    Play().Skip(TimeSpan::FromMinutes(10));
    Play().Wait(1);
    ASSERT_EQ(ShownStep(), Cooker9);

    DragItem(31, 47);
    ExpectBoard({{31, kBlender}});
    Use(31);
    EXPECT_TRUE(Player().UserData->IsTutorialDone(Cooker9));
}

}  // namespace
}  // namespace game
