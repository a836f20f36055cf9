/*
 * Plays keyframed transformers by hand-fed time steps and checks the value reached, the callbacks
 * made and what survives a callback that changes or destroys things. Events are added first, then
 * OnPlay starts playback and each Update moves it on. The fixture's scalar logs key frames and
 * completion into one list, so their order can be compared too.
 */
#include <gmock/gmock.h>

#include "game/core/transformer/TransformerCollector.h"
#include "game/core/transformer/Transformer_Bazier4.h"
#include "game/core/transformer/Transformer_Scalar.h"
#include "game/core/transformer/Transformer_Timer.h"

namespace game {
namespace {

using testing::ElementsAre;

class TransformerTest : public testing::Test {
protected:
    // Marks completion in passed_; key frames are reported by index from 0 up, so the two can't be
    // confused.
    static constexpr int kComplete = -1;

    // Each test starts with a single stretch from 0 to 10 over one second.
    TransformerTest() {
        scalar_.AddEvent(TransformerEvent_Scalar(1, 10));
        scalar_.SetCallback([this](int key, const auto&) { passed_.push_back(key); },
                            [this](const auto&) { passed_.push_back(kComplete); });
    }

    Transformer_Scalar scalar_{0};
    std::vector<int> passed_;
};

TEST_F(TransformerTest, InterpolatesPausesAndLandsOnTheLastValue) {
    scalar_.OnPlay();
    scalar_.Update(0.25);
    // A quarter of the way from 0 to 10.
    EXPECT_FLOAT_EQ(scalar_.GetCurScalar(), 2.5f);
    scalar_.OnPause();
    // Ignored while paused; had it counted, the value would already be 10.
    scalar_.Update(1);
    scalar_.OnPlay();
    EXPECT_FLOAT_EQ(scalar_.GetCurScalar(), 2.5f);
    // Brings the time to 1.25, past the end, where the value stays at 10 instead of overshooting
    // to 12.5.
    scalar_.Update(1);
    EXPECT_FLOAT_EQ(scalar_.GetCurScalar(), 10);
    EXPECT_THAT(passed_, ElementsAre(0, kComplete));
}

TEST_F(TransformerTest, ALongStepPassesEveryKeyFrameAndALoopDropsTheRest) {
    scalar_.AddEvent(TransformerEvent_Scalar(2, 20));
    scalar_.SetLoop(true);
    scalar_.OnPlay();
    scalar_.Update(5);
    // One step of 5 covers the whole length of 2. The 0 after kComplete belongs to the next round,
    // which starts at time 0: the 3 seconds left over are dropped, not played as further rounds.
    EXPECT_THAT(passed_, ElementsAre(0, 1, kComplete, 0));
    EXPECT_EQ(scalar_.GetCurTime(), 0);
    EXPECT_EQ(scalar_.GetCurScalar(), 0);
}

TEST_F(TransformerTest, ALoopWithoutLengthEnds) {
    // With no events the length is zero, and a loop that kept restarting would never return from
    // OnPlay. It completes once instead.
    scalar_.OnResetEvent();
    scalar_.SetLoop(true);
    scalar_.OnPlay();
    EXPECT_THAT(passed_, ElementsAre(kComplete));
}

TEST_F(TransformerTest, ACallbackMayResetOrDestroyItsTransformer) {
    auto owned = std::make_unique<Transformer_Scalar>(0);
    owned->AddEvent(TransformerEvent_Scalar(1, 1, 7));
    int parameter = 0;
    // The event is read after its transformer is gone, so Update has to pass one that outlives it
    // and must touch no member once the callback returns.
    owned->SetCallback(nullptr, [&](const TransformerEvent& last) {
        owned->OnReset();
        owned.reset();
        parameter = std::any_cast<int>(last.Parameter);
    });
    owned->OnPlay();
    owned->Update(1);
    EXPECT_EQ(parameter, 7);
}

TEST(BezierTest, FollowsEachSegmentAndRestsOnAnIncompleteOne) {
    Transformer_Bazier4 path(Vec3(0));
    // A segment takes three events, two control points and an end, and begins where the previous
    // one ended. The fourth event is alone and forms no segment.
    path.AddEvent(TransformerEvent_Vector3(0, {0, 1, 0}));
    path.AddEvent(TransformerEvent_Vector3(0, {1, 1, 0}));
    path.AddEvent(TransformerEvent_Vector3(1, {1, 0, 0}));
    path.AddEvent(TransformerEvent_Vector3(2, {5, 5, 0}));
    path.OnPlay();
    path.Update(0.5);
    // At the halfway point the cubic weights are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 1/8 = 0.5 and
    // y = 3/8 + 3/8 = 0.75.
    EXPECT_EQ(path.GetCurVector3(), Vec3(0.5f, 0.75f, 0));
    path.Update(1);
    // At 1.5 the path waits at the end of the complete segment; only past time 2 does it jump to
    // the lone last point.
    EXPECT_EQ(path.GetCurVector3(), Vec3(1, 0, 0));
    path.Update(1);
    EXPECT_EQ(path.GetCurVector3(), Vec3(5, 5, 0));
}

TEST(TransformerCollectorTest, OneAddedByACallbackJoinsAtTheNextUpdate) {
    TransformerCollector collector;
    const auto first = MakeShared<Transformer_Timer>(), second = MakeShared<Transformer_Timer>();
    first->AddEvent(TransformerEvent_Timer(1));
    second->AddEvent(TransformerEvent_Timer(9));
    // Adds to the collector while the collector is updating. The newcomer gets none of the step in
    // progress, so its time is still 0 afterwards.
    first->SetCallback(nullptr, [&](const auto&) { collector.AddTransformer(second); });
    first->OnPlay();
    second->OnPlay();
    collector.AddTransformer(first);
    collector.Update(1);
    EXPECT_EQ(second->GetCurTime(), 0);
    collector.Update(1);
    EXPECT_EQ(second->GetCurTime(), 1);
    // Only the local reference is left, which shows that the collector let go of the finished
    // transformer.
    EXPECT_EQ(first.Std().use_count(), 1);
}

}  // namespace
}  // namespace game
