/*
 * Checks which actions on the board make a break effect appear and that the effect leaves again
 * without help. The tests count the StopActionHandler components under the board node, hidden ones
 * included, right after an action and after a second of play. The last test needs no items: it
 * builds a small node tree by hand and drives an FXObject, first through its animator's phases and
 * then by its own timer.
 */
#include "game/board/effects/DefaultFxAnimator.h"
#include "game/board/effects/FXObject.h"
#include "game/board/effects/StopActionHandler.h"
#include "tests/game/board/BoardTest.h"

namespace game {
namespace {

class EffectsTest : public BoardTest {
protected:
    /// The pooled effects that hang on the board, shown or not.
    static size_t EffectsOnBoard() { return Board().GetNode().GetComponentsInChildren<StopActionHandler>(true).size(); }
};

TEST_F(EffectsTest, PooledEffectsLeaveTheBoardByThemselves) {
    // The crate has one use left, so the first use breaks it. Slot 38 is one row of seven below
    // slot 31, so the merge at 31 opens its box.
    StartWith({{0, kFruitCrate}, {30, kFruit1}, {31, kFruit1}, {38, kFruit1}}, [] {
        Record(0).DisposeRemainCount = 1;
        Record(38).IsBox = true;
    });
    // The crate breaks, and then a merge opens the box beside it.
    for (const Action& breakSomething : {Action([this] { Use(0); }), Action([this] { DragItem(30, 31); })}) {
        breakSomething();
        // Counted before any waiting, since the effect is gone within the second that follows.
        EXPECT_EQ(EffectsOnBoard(), 1);
        Play().Wait(1);
        EXPECT_EQ(EffectsOnBoard(), 0);
    }
}

TEST_F(EffectsTest, OnlyAUsedUpDisposableOrChestBreaks) {
    StartWith({{0, kInfiniteEnergy},
               {1, kRestSkip},
               {2, kCookSkip},
               {3, kTrolley},
               {4, kRefill},
               {5, kSkipRecharge},
               {6, kTrolley},
               {14, kBlender},
               {15, kFruit2},
               {16, kSkipCooking},
               {56, kFruitCrate},
               {62, kOpenChest}},
              [] {
                  // Gives the rest skips in slots 5 and 1 a resting generator to work on.
                  Exhaust(6, 1000);
                  // With two uses left, the first step must show no effect and the second must
                  // show one.
                  Record(56).DisposeRemainCount = Record(62).ChestRemainCount = 2;
              });
    // The cooking skips in slots 16 and 2 need a cook that is running, so the blender is loaded
    // and started before the steps.
    DragItem(15, 14);
    Player().Cooker->StartCook_byKey(Record(14).UID);
    Play().Wait(1);
    ASSERT_EQ(EffectsOnBoard(), 0);

    struct Step {
        const char* what;
        int from, to;
        size_t effects;
    };
    // A step from a cell to itself uses the item there.
    const Step steps[] = {
        {"a rest skip by a special item", 5, 6, 0},
        {"extra charges", 4, 3, 0},
        {"a cooking skip by a special item", 16, 14, 0},
        {"infinite energy", 0, 0, 0},
        {"a rest skip", 1, 1, 0},
        {"a cooking skip", 2, 2, 0},
        {"production", 3, 3, 0},
        {"a disposable's first use", 56, 56, 0},
        {"its last", 56, 56, 1},
        {"a chest's first item", 62, 62, 0},
        {"its last", 62, 62, 1},
    };
    for (const auto& [what, from, to, effects] : steps) {
        SCOPED_TRACE(what);
        if (from != to) {
            DragItem(from, to);
        } else {
            // A first tap merely selects an item, and a tap on a selected item uses it. Tapping
            // twice regardless would spend two uses in one step when the item is still selected
            // from the step before.
            if (!Cell(from).FindChildItem()->IsSelected()) TapCell(from);
            TapCell(from);
        }
        EXPECT_EQ(EffectsOnBoard(), effects);
        Play().Wait(1);
    }
    // Slot 2 is not in the list although its item is used up too: the trolley beside it produces
    // later and may fill the cell.
    for (const int slot : {0, 1, 4, 5, 16, 56, 62}) EXPECT_TRUE(Record(slot).IsEmpty()) << slot;
}

TEST_F(EffectsTest, AnAnimatorRunsItsPhasesAndThenStopsItsObject) {
    StartWith({});
    Node& root = Node::Create("Effect");
    Node& shown = root.AddChild("Shown");
    auto& phases = shown.Add<DefaultFxAnimator>();
    phases.GoStart = shown.AddChild("Start");
    phases.GoLoop = shown.AddChild("Loop");
    phases.GoEnd = shown.AddChild("End");
    phases.StartDuration = phases.EndDuration = 0.5f;
    auto& effect = root.Add<FXObject>();
    effect.Animator = phases;
    effect.Object = shown;
    int stops = 0;
    // The callback counts how often the object reports its end, across both runs below.
    effect.Init([&](FXObject&) { ++stops; });

    effect.Play(true);
    EXPECT_TRUE(phases.GoStart->ActiveSelf());
    // Two seconds are well past the half-second start phase. The loop then lasts until Stop asks
    // for the end phase.
    Play().Wait(2);
    EXPECT_TRUE(phases.GoLoop->ActiveSelf());
    phases.Stop(true);
    EXPECT_TRUE(phases.GoEnd->ActiveSelf());
    Play().Wait(2);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(shown.ActiveSelf());

    // Without an animator the object has to end by totalTime: it still plays at 0.9 seconds and
    // has stopped by 3.9, which brings the count to 2.
    effect.Animator = nullptr;
    phases.SetEnabled(false);
    effect.totalTime = 1;
    effect.Play(false);
    Play().Wait(0.9);
    EXPECT_TRUE(effect.GetCurrentPlayState());
    Play().Wait(3);
    EXPECT_EQ(stops, 2);
}

}  // namespace
}  // namespace game
