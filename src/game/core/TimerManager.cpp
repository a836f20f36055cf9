/*
 * Keeps two tables of countdowns, by type and by product ID. Update advances both by the frame's
 * time and then removes what has completed. The resets of the ad counters are in neither table:
 * they are UniTimer delays that run by themselves.
 */
#include "game/core/TimerManager.h"

#include "engine/base/Log.h"

namespace game {
namespace {

constexpr TimeSpan kAdCounterPeriod(TimeSpan::kTicksPerHour);

/// Walks a copy of the keys, because a callback may arm any timer or drop them all.
template <class Key>
void Advance(OrderedMap<Key, Timer>& table, double seconds) {
    for (const Key& key : table.Keys()) {
        // Looked up again for each key, since an earlier callback may have dropped the entry.
        // GetTimer answers a shared pointer, which keeps the clock alive while its own callback
        // re-arms or drops the timer.
        if (const Ptr<Timer> timer = table.Find(key))
            RunLogged([&] { timer->GetTimer()->Update(seconds); }, "TimerManager");
    }
}

template <class Key>
void RemoveCompleted(OrderedMap<Key, Timer>& table) {
    for (const Key& key : table.Keys()) {
        // A timer that its callback re-armed towards a later end has a new, incomplete clock and
        // stays.
        if (table.At(key).GetTimer()->IsComplete()) table.Remove(key);
    }
}

}  // namespace

void TimerManager::AddTimer(TimerType timerType, DateTime dtEndTime, OnCompleteEventDone pCallback) {
    m_pTimerTable.GetOrAdd(timerType).Arm(dtEndTime, std::move(pCallback));
}

void TimerManager::AddTimer_Package(const std::string& strProductID, DateTime dtEndTime,
                                    OnCompleteEventDone pCallback) {
    m_pTimerTable_byProductID.GetOrAdd(strProductID).Arm(dtEndTime, std::move(pCallback));
}

TimeSpan TimerManager::GetRemainTime_byTimerType(TimerType eTimerType) const {
    const Ptr<const Timer> timer = m_pTimerTable.Find(eTimerType);
    return timer ? timer->RemainTime() : TimeSpan();
}

TimeSpan TimerManager::RemainStarterPackageTime() const {
    const DateTime now = DateTime::Now();
    // At 21:30 the next midnight is 2 hours 30 minutes away.
    return now.Date().AddDays(1) - now;
}

// The ad counters' delays run on, as they are in neither table.
void TimerManager::ResetTimerManager() {
    m_pTimerTable.Clear();
    m_pTimerTable_byProductID.Clear();
}

void TimerManager::Update() {
    Advance(m_pTimerTable, Time::DeltaTime());
    Advance(m_pTimerTable_byProductID, Time::DeltaTime());
    // Cleaning up after both passes lets callbacks still find the timers that fired in this frame.
    RemoveCompleted(m_pTimerTable);
    RemoveCompleted(m_pTimerTable_byProductID);
}

void TimerManager::StartCountResetTimer(AdCounter counter) {
    // Needs SetAdCounters to have run.
    const int64_t resetTicks = _adCounters->AdCounterResetTicks(counter);
    const TimeSpan interval =
        resetTicks == IAdCounters::kNoResetTime ? kAdCounterPeriod : DateTime(resetTicks) - DateTime::Now();
    // An earlier delay of the same counter runs on.
    _countResetTimers.remove_if([](const UniTimer& timer) { return !timer.IsPending(); });
    // The action reads _adCounters when it fires, so counters set in the meantime get the reset.
    _countResetTimers.emplace_back(interval, [this, counter] { _adCounters->ResetAdCounter(counter); }).Restart();
}

}  // namespace game
