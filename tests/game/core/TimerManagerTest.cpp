/*
 * Puts TimerManager and UniTimer through simulated frames and checks when their callbacks run. A
 * test arms a timer relative to DateTime::Now(), lets frames pass with RunFor or RunFrame, and
 * reads fired_ or the time left. The fixture is also the ad counters' owner: it supplies their
 * reset times to the manager and records in resets_ the order in which they are reset.
 */
#include "game/core/TimerManager.h"

#include "tests/support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Doubles as the IAdCounters that AdCountersResetAtTheirStoredTimeOrAfterAnHour hands to the
// manager; the other tests leave that side unused.
class TimerManagerTest : public EngineTest, public IAdCounters {
protected:
    // A negative number of seconds gives an end in the past. The callback only counts, so fired_
    // can't tell which of several timers ran.
    void Arm(TimerType type, double seconds) {
        timers_->AddTimer(type, DateTime::Now().AddSeconds(seconds), [this](const auto&) { ++fired_; });
    }
    // Only BuyEnergy has a reset time; kNoResetTime sends every other counter to the manager's
    // fallback of an hour.
    int64_t AdCounterResetTicks(AdCounter counter) const override {
        return counter == AdCounter::BuyEnergy ? DateTime::Now().AddSeconds(10).Ticks() : kNoResetTime;
    }
    void ResetAdCounter(AdCounter counter) override { resets_.push_back(counter); }

    Ref<TimerManager> timers_ = TimerManager::CreateInstance();
    int fired_ = 0;
    std::vector<AdCounter> resets_;
};

TEST_F(TimerManagerTest, CountsFrameTimeFromTheLatestArming) {
    Arm(TimerType::Board, 1);
    Arm(TimerType::Board, 10);
    // The wall clock jumps an hour, yet only frames count: of the second arming's 10 seconds, 4
    // pass and 6 remain.
    clock_.Advance(TimeSpan::FromHours(1));
    RunFor(4);
    EXPECT_NEAR(timers_->GetRemainTime_byTimerType(TimerType::Board).TotalSeconds(), 6, 0.001);
    RunFor(6.1);
    // After 10.1 seconds the count is 1, not 2, because the second arming replaced the first
    // instead of joining it.
    EXPECT_EQ(fired_, 1);
    EXPECT_FALSE(timers_->IsTimerExist(TimerType::Board));
    EXPECT_EQ(timers_->GetRemainTime_byTimerType(TimerType::Board), TimeSpan());
}

TEST_F(TimerManagerTest, EightHoursOfFramesDoNotDrift) {
    Arm(TimerType::NewDay, 8 * 3600);
    RunFor(8 * 3600 - 0.1);
    EXPECT_EQ(fired_, 0);
    RunFor(0.2);
    EXPECT_EQ(fired_, 1);
}

TEST_F(TimerManagerTest, APastEndFiresInsideTheCall) {
    Arm(TimerType::Board, -1);
    EXPECT_EQ(fired_, 1);
    // The callback has already run, but the entry stays until the next frame removes it.
    EXPECT_TRUE(timers_->IsTimerExist(TimerType::Board));
    RunFrame();
    EXPECT_FALSE(timers_->IsTimerExist(TimerType::Board));
}

TEST_F(TimerManagerTest, ACallbackThatRearmsItsOwnTypeWins) {
    // The first end fires inside AddTimer, the second during a frame. In both cases removing the
    // finished timer must spare the one its callback has just armed, which ends at about 5 or 5.5
    // seconds, between the two checks.
    for (const double firstEnd : {-1.0, 0.5}) {
        fired_ = 0;
        timers_->AddTimer(TimerType::Board, DateTime::Now().AddSeconds(firstEnd),
                          [this](const auto&) { Arm(TimerType::Board, 5); });
        RunFor(4);
        EXPECT_EQ(fired_, 0);
        RunFor(2);
        EXPECT_EQ(fired_, 1);
    }
}

TEST_F(TimerManagerTest, AFailingCallbackIsLoggedAndHoldsUpNoOtherTimer) {
    timers_->AddTimer(TimerType::Board, DateTime::Now().AddSeconds(0.01),
                      [](const auto&) { throw std::runtime_error("boom"); });
    // Due in the same frame as the throwing timer, so it fires only if the exception is caught per
    // timer.
    Arm(TimerType::NewDay, 0.01);
    RunFrame();
    EXPECT_EQ(fired_, 1);
    EXPECT_FALSE(timers_->IsTimerExist(TimerType::Board));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TimerManagerTest, TheStarterPackageCountsToTheNextMidnight) {
    clock_.Set(DateTime(2027, 1, 6, 23));
    EXPECT_EQ(timers_->RemainStarterPackageTime(), TimeSpan::FromHours(1));
}

TEST_F(TimerManagerTest, AdCountersResetAtTheirStoredTimeOrAfterAnHour) {
    timers_->SetAdCounters(this);
    timers_->StartBubbleCountResetTimer();
    timers_->StartBuyEnergyCountResetTimer();
    RunFor(3599);
    EXPECT_THAT(resets_, ElementsAre(AdCounter::BuyEnergy));
    RunFor(2);
    EXPECT_THAT(resets_, ElementsAre(AdCounter::BuyEnergy, AdCounter::BubblePop));
}

TEST_F(TimerManagerTest, AUniTimerRunsOnceUntilRestarted) {
    UniTimer timer(TimeSpan::FromSeconds(1), [this] { ++fired_; });
    // Invoke comes at 0, 0.8 and 1.6 seconds. If it restarted a running countdown, the second
    // would never be reached and the count would be 0.
    for (int i = 0; i < 3; ++i) {
        timer.Invoke();
        RunFor(0.8);
    }
    EXPECT_EQ(fired_, 1);
    timer.Restart();
    RunFor(0.8);
    // Restart drops the countdown under way: 0.8 seconds of it are lost and the full second starts
    // over, so both restarts together add one call.
    timer.Restart();
    RunFor(1.1);
    EXPECT_EQ(fired_, 2);
    timer.Restart();
    timer.Stop();
    RunFor(2);
    EXPECT_EQ(fired_, 2);
}

}  // namespace
}  // namespace game
