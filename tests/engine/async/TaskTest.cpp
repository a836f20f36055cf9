/*
 * Checks how coroutine tasks start, wait, fail and end along with the component that owns them.
 * Cook's coroutines report through shared counters, which they hold by value, so a counter's use
 * count also tells whether a coroutine's frame has been freed. Tests start tasks, run frames and
 * read the counters.
 */
#include "engine/async/Wait.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Cook : public Component {
public:
    // Counts one step before the wait and one after, so a count of 1 means it started but never
    // resumed.
    Task<int> Bake(double seconds, std::shared_ptr<int> steps, CancellationToken token = {}) {
        ++*steps;
        co_await Delay(seconds, token);
        ++*steps;
        co_return 42;
    }
    Task<> Serve(Task<int> dish, std::shared_ptr<int> result) { *result = co_await dish; }
    // Waits a frame first, so the error is thrown on resuming, not inside the call that started
    // the task.
    Task<> Burn() {
        co_await NextFrame();
        throw std::runtime_error("burnt");
    }
    Task<> Rescue(std::shared_ptr<int> result) {
        try {
            co_await Burn();
        } catch (const std::runtime_error&) {
            *result = 1;
        }
    }
    Task<> Stir(std::shared_ptr<int> steps) {
        for (;; ++*steps) co_await NextFrame();
    }
};

class TaskTest : public EngineTest {
protected:
    Cook& cook_ = Node::Create("cook").Add<Cook>();
    std::shared_ptr<int> steps_ = std::make_shared<int>(0), result_ = std::make_shared<int>(0);
};

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWaitAndHandsOnItsResult) {
    cook_.Serve(cook_.Bake(1, steps_), result_);
    EXPECT_EQ(*steps_, 1);
    // Stops one frame short of the delay, so the next frame has to deliver the result.
    RunFor(1 - kFrame);
    EXPECT_EQ(*result_, 0);
    RunFrame();
    EXPECT_EQ(*result_, 42);
}

TEST_F(TaskTest, NothingResumesIntoADestroyedOwnerAndItsFramesAreFreed) {
    Node::Create("waiter").Add<Cook>().Serve(cook_.Bake(1, steps_), result_);
    cook_.GetNode().Destroy();
    RunFor(2);
    EXPECT_EQ(*steps_, 1);
    EXPECT_EQ(*result_, 0);
    // One reference each is the fixture's own; any more would belong to a coroutine frame still
    // alive.
    EXPECT_EQ(steps_.use_count() + result_.use_count(), 2);
}

TEST_F(TaskTest, HidingStopsRoutinesButNotTasks) {
    cook_.Stir(steps_);
    cook_.StartRoutine(cook_.Stir(result_));
    RunFrame();
    cook_.GetNode().SetActive(false);
    RunFrame();
    cook_.GetNode().SetActive(true);
    RunFrame();
    // The task counted all three frames, the hidden one included; the routine counted the first
    // and did not pick up again when the node was shown.
    EXPECT_EQ(*steps_, 3);
    EXPECT_EQ(*result_, 1);
}

TEST_F(TaskTest, AnErrorGoesToTheWaiterOrElseToTheLog) {
    cook_.Rescue(result_);
    cook_.Burn();
    const Task<> kept = cook_.Burn();
    RunFrame();
    EXPECT_EQ(*result_, 1);
    // Of three failures, Rescue catches one. The dropped task and the one kept but never awaited
    // each reach the log.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("burnt"), HasSubstr("burnt")));
}

TEST_F(TaskTest, CancellingEndsTheTaskQuietly) {
    CancellationSource source;
    const Task<int> task = cook_.Bake(1, steps_, source.Token());
    source.Cancel();
    RunFor(2);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(*steps_, 1);
}

}  // namespace
}  // namespace engine
