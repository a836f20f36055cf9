/*
 * Checks the easing arithmetic of PTween and the key-frame animations of MoveAnimationManage. The
 * easing tests compare single values, while the animation tests start a movement on a node,
 * advance time with RunFor and look at the transform. A shared counter records how often
 * completion actions ran, which is how replaced, rejected and orphaned animations are told apart.
 */
#include "game/ui/motion/MoveAnimationManage.h"
#include "game/ui/motion/PTween.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, EasesGiveTheCustomaryValues) {
    using enum EaseType;
    // Ratios beyond 1 show which curves are limited: Linear stops at 10, while InQuad goes on to
    // 10 * 1.5 * 1.5 = 22.5. OutExpo ends at 10 * (1 - 1/1024) = 9.9902, so it does not quite
    // reach its target at ratio 1.
    for (const auto& [type, ratio, expected] :
         std::vector<std::tuple<EaseType, float, float>>{{Linear, 1.5f, 10},
                                                         {InQuad, 1.5f, 22.5f},
                                                         {OutQuad, 0.5f, 7.5f},
                                                         {InOutCubic, 0.75f, 9.375f},
                                                         {OutQuart, 0.5f, 9.375f},
                                                         {InQuint, 0.5f, 0.3125f},
                                                         {InOutSine, 0.25f, 1.4645f},
                                                         {OutExpo, 1, 9.9902f},
                                                         {OutCirc, 0.5f, 8.6603f},
                                                         {Spring, 0.5f, 10.5102f},
                                                         {OutBounce, 0.5f, 7.6563f},
                                                         {OutBounce, 1, 10},
                                                         {InOutBack, 0.25f, -0.9968f},
                                                         {OutBack, 0.5f, 10.877f},
                                                         {InElastic, 0, 0},
                                                         {OutElastic, 0.5f, 10.1563f},
                                                         {InOutElastic, 0.25f, -0.0781f}}) {
        EXPECT_NEAR(PTween::Lerp(0, 10, ratio, type), expected, 0.002) << EnumName(type);
    }
    // Max is no curve of its own, and asking for it must throw instead of returning a number.
    EXPECT_THROW(PTween::Lerp(0, 1, 0.5f, Max), std::out_of_range);
    // Angles take the shorter way round. From 350 to 10 that is 20 degrees upwards, so halfway is
    // 360, and the result is not wrapped back to 0.
    EXPECT_EQ(PTween::clerp(350, 10, 0.5f), 360);
    EXPECT_EQ(PTween::clerp(10, 350, 0.5f), 0);
    EXPECT_NEAR(PTween::punch(1, 0.5f), -0.02706, 1e-5);
}

TEST_F(MotionTest, EaseNamesIgnoreCaseAndUnknownOnesAreLogged) {
    EXPECT_EQ(PTween::ParseEaseType("outbounce"), EaseType::OutBounce);
    EXPECT_EQ(PTween::ParseEaseType("wobble"), EaseType::Linear);
    // Exactly one error is expected, so the name that differs just in case must not have been
    // logged.
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Unknown PTween EaseType : wobble")));
}

class MoveAnimationTest : public EngineTest {
protected:
    MoveAnimationManage& moves_ = Node::Create("Moves").Add<MoveAnimationManage>();
    Node& node_ = Node::Create("Moved");
    int done_ = 0;
    // Captures the fixture, so done_ counts the runs of every animation that was given this
    // action.
    const Action count_ = [this] { ++done_; };
};

TEST_F(MoveAnimationTest, AMoveLandsOnItsLastKeyFrameAndItsActionMayStartTheNext) {
    // The action runs when the node stands exactly on the last key frame, and it starts another
    // animation on the same node from within the callback.
    moves_.SetTransformerEvent_Vector3(node_, {{0, 0, 0}, {10, 0, 0}}, {0, 2}, [&] {
        EXPECT_EQ(node_.Position().x, 10);
        moves_.SetTransformerEvent_Vector3(node_, {{10, 0, 0}, {20, 0, 0}}, {0, 1}, count_);
    });
    RunFor(1);
    EXPECT_NEAR(node_.Position().x, 5, 0.01);
    // 3.2 seconds have passed in total. The first move ends at 2 and the second takes 1 more, so
    // both are over by then.
    RunFor(2.2);
    EXPECT_EQ(node_.Position().x, 20);
    EXPECT_EQ(done_, 1);
}

TEST_F(MoveAnimationTest, ASupersededAnimationRunsItsActionWithoutEndingTheNewOne) {
    moves_.SetTransformerEvent_Scalar(node_, {5, 9}, {0, 0.2f}, count_);
    moves_.SetTransformerEvent_Scalar(node_, {1, 2}, {0, 1}, nullptr);
    // Two values but a single time do not match, so this call must neither replace the running
    // animation nor run its action. Otherwise the scale would not be 1.5 halfway from 1 to 2, or
    // the count would exceed 1.
    moves_.SetTransformerEvent_Scalar(node_, {1, 2}, {0}, count_);
    RunFor(0.5);
    EXPECT_NEAR(node_.LocalScale().x, 1.5, 0.01);
    EXPECT_EQ(done_, 1);
}

TEST_F(MoveAnimationTest, ABezierMoveEndsWithItsResultEvenWhenTheNodeIsGone) {
    const std::vector<Vec3> curve{{0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}};
    moves_.SetTransformerEvent_Bazier4(node_, curve, {0, 0.3f, 0.6f, 1}, eBazierResultType::eBazierResultType_Action,
                                       count_, count_);
    RunFor(0.5);
    // Halfway along the curve the two middle points weigh 0.375 each, so y is 0.375 * 8 + 0.375 *
    // 8 = 6.
    EXPECT_NEAR(node_.Position().y, 6, 0.01);
    // The node goes at half time. Both the result action and the final action still have to run
    // once the full second is over.
    node_.Destroy();
    RunFor(0.6);
    EXPECT_EQ(done_, 2);
}

}  // namespace
}  // namespace game
