#include "game/board/effects/DefaultFxAnimator.h"
#include "game/board/effects/FXObject.h"
#include "game/board/effects/StopActionHandler.h"
#include "tests/game/board/BoardTest.h"

namespace game {
namespace {

using EffectsTest = BoardTest;

TEST_F(EffectsTest, PooledEffectsLeaveTheBoardByThemselves) {
    StartWith({{0, kFruitCrate}, {30, kTrolley}}, [] { Record(0).DisposeRemainCount = 1; });
    const auto effectsOnBoard = [] {
        return Board().GetNode().GetComponentsInChildren<StopActionHandler>(true).size();
    };
    for (const int slot : {0, 30}) {
        Use(slot);
        EXPECT_EQ(effectsOnBoard(), 1);
        Play().Wait(1);
        EXPECT_EQ(effectsOnBoard(), 0);
    }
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
    effect.Init([&](FXObject&) { ++stops; });

    effect.Play(true);
    EXPECT_TRUE(phases.GoStart->ActiveSelf());
    Play().Wait(2);
    EXPECT_TRUE(phases.GoLoop->ActiveSelf());
    phases.Stop(true);
    EXPECT_TRUE(phases.GoEnd->ActiveSelf());
    Play().Wait(2);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(shown.ActiveSelf());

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
