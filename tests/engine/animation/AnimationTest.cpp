/*
 * Checks tweens, sequences, animator states and particles through callbacks that add letters to
 * one shared string, so its order tells what fired and when. Tests set up a hidden node, advance
 * engine time, then compare the letters and the node's transform. One very long frame shows
 * whether steps that fall due together keep their order.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class AnimationTest : public EngineTest {
protected:
    Action Note(char letter) {
        return [this, letter] { notes_ += letter; };
    }
    // Adds 'w' however the tween ends, so a waiter left suspended shows as a missing letter.
    Task<> NoteWhenEnded(Tween tween) {
        co_await tween;
        notes_ += 'w';
    }

    Node& node_ = Node::Create("node").SetActive(false);
    std::string notes_;
};

TEST_F(AnimationTest, TweensRunWhileHiddenEaseOutAndLand) {
    TweenAnchoredPosition(node_, {100, 0}, 1).OnComplete(Note('m'));
    TweenScale(node_, 3, 0).OnComplete(Note('s'));
    RunFor(0.5);
    // Halfway, a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the 100 units; a linear
    // tween would stand at 50.
    EXPECT_NEAR(node_.AnchoredPosition().x, 75, 0.01);
    EXPECT_EQ(node_.LocalScale().x, 3);
    RunFor(0.5);
    EXPECT_EQ(node_.AnchoredPosition().x, 100);
    EXPECT_EQ(notes_, "sm");
}

TEST_F(AnimationTest, AKilledOrOrphanedTweenWakesItsWaiterWithoutCompleting) {
    Node& doomed = Node::Create("doomed");
    NoteWhenEnded(TweenScale(node_, 2, 1).OnComplete(Note('c')));
    NoteWhenEnded(TweenScale(doomed, 2, 1).OnComplete(Note('c')));
    KillTweens(node_);
    doomed.Destroy();
    RunFor(2);
    EXPECT_EQ(notes_, "ww");
}

TEST_F(AnimationTest, ASequenceKeepsItsOrderAcrossALongFrameAndLoops) {
    Sequence(node_)
        .Append(TweenScale(node_, 2, 0.1).OnComplete(Note('a')))
        .AppendInterval(0.1)
        .AppendCallback(Note('b'))
        .Append(TweenScale(node_, 5, 0.1))
        .SetLoops(2)
        .OnComplete(Note('z'));
    // One pass lasts 0.3 s, so both loops and the final callback fall within this frame.
    RunFrame(5);
    EXPECT_EQ(notes_, "ababz");
    EXPECT_EQ(node_.LocalScale().x, 5);
}

TEST_F(AnimationTest, ClipEventsComeFromTheStepEvenAcrossALongFrame) {
    Animator& animator = node_.Add<Animator>();
    animator.AddState("Open", 0.3f).Event(0.3f, Note('c')).Event(0, Note('a')).Event(0.1f, Note('b'));
    animator.AddState("Close", 0.2f).Switch(node_, 0.1f, false).Event(0.2f, Note('x'));

    node_.SetActive(true);
    EXPECT_EQ(notes_, "");
    RunFrame(10);
    EXPECT_EQ(notes_, "abc");

    // Close hides the node at 0.1 s, so its 'x' at 0.2 s never comes. Shown again, the animator
    // starts over in Open, where a short frame reaches just the event at 0.
    animator.Play("Close");
    RunFrame(10);
    EXPECT_FALSE(node_.ActiveSelf());
    node_.SetActive(true);
    RunFrame();
    EXPECT_EQ(notes_, "abca");
}

TEST_F(AnimationTest, AnInterruptedStateLandsOnItsLastPose) {
    Animator& animator = node_.Add<Animator>();
    animator.AddState("Normal", 1).Loop();
    animator.AddState("Pop", 1).Scale(node_, {{0, 1}, {0.5f, 2}, {1, 1}}).Then("Normal");
    node_.SetActive(true);
    animator.SetTrigger("Pop");
    RunFor(0.5);
    EXPECT_NEAR(node_.LocalScale().x, 2, 0.01);
    animator.SetTrigger("Normal");
    // Normal keys no scale, so the 1 has to come from the last key of Pop, applied without a frame
    // in between.
    EXPECT_EQ(node_.LocalScale().x, 1);
}

TEST_F(AnimationTest, ParticlesReportTheirStopOnceTheLongestLivedIsGone) {
    node_.Add<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime = {0.2f}}).stopped.Add(Note('s'));
    node_.AddChild("smoke").Add<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = {1}});
    node_.SetActive(true);
    RunFor(0.9);
    // The parent's own particles are gone after 0.2 s, but the child's last 1 s and hold the
    // report back.
    EXPECT_EQ(notes_, "");
    RunFor(1);
    EXPECT_EQ(notes_, "s");
}

}  // namespace
}  // namespace engine
