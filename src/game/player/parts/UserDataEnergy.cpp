/*
 * Turns clock time into energy points. The record's LastRechargeTime is the base of the count:
 * StartRecharge derives the end of the running interval from it, Update compares that end with the
 * clock, and the point is paid by OnRechargeDone or, after a long gap, as several at once by
 * CreditElapsedIntervals. RefreshEnergy starts a new interval when energy is below the maximum and
 * none is running, so a new LastRechargeTime has to be set before that call.
 */
#include "game/player/parts/UserData.h"

#include <algorithm>
#include <limits>

#include "game/core/EventDelegateManager.h"
#include "game/core/TimerManager.h"
#include "game/data/GameDefine.h"
#include "game/player/Arithmetic.h"
#include "game/player/InfoManager.h"

namespace game {

namespace {

// At least one second, because CreditElapsedIntervals divides by it.
TimeSpan RechargeInterval() {
    return TimeSpan::FromSeconds(std::max(1, GameDefine::recharge_sec_per_energy));
}

}  // namespace

bool UserData::IsEnergyMax() const {
    return Energy() >= GameDefine::recharge_max_energy;
}

bool UserData::CanUseEnergy() const {
    return isInfiniteEnergyOn || Energy() > 0;
}

void UserData::UseEnergy() {
    if (isInfiniteEnergyOn || Energy() <= 0) return;
    --userDataItem->Energy;
    // At the maximum LastRechargeTime is old; kept, it could put the interval's end in the past
    // and pay the spent point straight back. With a maximum of 100, going from 100 to 99 restarts
    // the clock, while 99 to 98 leaves the running interval alone.
    if (!IsEnergyMax() && !m_isRecharging) userDataItem->LastRechargeTime = DateTime::Now();
    RefreshEnergy();
    Player().DailyQuest->AddMissoinCount(DailyMissionType::UseEnergy, 1);
    SaveData();
}

void UserData::AddEnergy(int amount) {
    if (amount > 0) {
        AddSaturating(userDataItem->Energy, amount);
        if (IsEnergyMax()) userDataItem->LastRechargeTime = DateTime::Now();
        SaveData();
    }
    RefreshEnergy();
}

void UserData::AddInfiniteEnergy(int seconds) {
    userDataItem->InfiniteEndTime = DateTime::Now().AddSeconds(seconds);
    RefreshEnergy();
    SaveData();
}

double UserData::GetRemainInfiniteEnergySeconds() const {
    return (userDataItem->InfiniteEndTime - DateTime::Now()).TotalSeconds();
}

void UserData::RefreshEnergyOnInit() {
    // At or above the maximum the credit pays nothing, so an interval begun below it still pays its point.
    if (m_isRecharging && IsEnergyMax()) {
        if (_rechargeEndTime <= DateTime::Now()) return OnRechargeDone();
        return RefreshEnergy();
    }
    // Below it the credit covers the running interval, which must not pay a second time.
    CancelTimer();
    CreditElapsedIntervals();
    RefreshEnergy();
}

void UserData::CreditElapsedIntervals() {
    const DateTime now = DateTime::Now();
    const std::int64_t elapsed = (now - userDataItem->LastRechargeTime).Ticks();
    const std::int64_t interval = RechargeInterval().Ticks();
    // A clock that was set back gives a negative elapsed time, which also ends here without a
    // payment.
    if (elapsed < interval || IsEnergyMax()) return;
    userDataItem->Energy =
        static_cast<int>(std::min<std::int64_t>(Energy() + elapsed / interval, GameDefine::recharge_max_energy));
    // Keeps the unfinished part of an interval. With intervals of 120 s, 300 s elapsed and energy
    // 10, two points are paid and the base is set 60 s back. At the maximum the remainder is
    // dropped.
    userDataItem->LastRechargeTime = IsEnergyMax() ? now : now - TimeSpan(elapsed % interval);
}

void UserData::RefreshEnergy() {
    if (!IsEnergyMax() && !m_isRecharging) {
        StartRecharge();
        const std::int64_t missing = std::int64_t{GameDefine::recharge_max_energy} - Energy();
        const auto seconds =
            std::min<std::int64_t>(missing * GameDefine::recharge_sec_per_energy, std::numeric_limits<int>::max());
        Online().OnSendNotification(eNotificationType::eNotificationType_Energy_MaxCharge, static_cast<int>(seconds));
    }
    isInfiniteEnergyOn = GetRemainInfiniteEnergySeconds() > 0;
    if (isInfiniteEnergyOn) {
        TimerManager::Instance()->AddTimer(TimerType::Energy_Infinite, userDataItem->InfiniteEndTime,
                                           [this](const auto&) { OnDoneTimer_InfiniteEnergy(); });
    }
    EventDelegateManager::Instance()->RefreshCurrency();
}

void UserData::StartRecharge() {
    m_isRecharging = true;
    _rechargeEndTime = userDataItem->LastRechargeTime + RechargeInterval();
    _remainRechargeTime = _rechargeEndTime - DateTime::Now();
}

void UserData::CancelTimer() {
    m_isRecharging = false;
    _remainRechargeTime = {};
}

void UserData::OnRechargeDone() {
    CancelTimer();
    AddSaturating(userDataItem->Energy, 1);
    userDataItem->LastRechargeTime = DateTime::Now();
    RefreshEnergy();
}

void UserData::OnDoneTimer_InfiniteEnergy() {
    RefreshEnergy();
    SaveData();
}

void UserData::Update() {
    // The timer counts frames, so it falls behind the clock while the machine sleeps.
    if (isInfiniteEnergyOn && GetRemainInfiniteEnergySeconds() <= 0) RefreshEnergy();
    if (!m_isRecharging) return;
    _remainRechargeTime = _rechargeEndTime - DateTime::Now();
    if (_remainRechargeTime > TimeSpan()) return;
    // True when a second interval has run out too. With 120 s, an overshoot of 130 s goes to the
    // credit and can pay two points; one of 10 s pays a single point.
    const bool hasSlept = _remainRechargeTime + RechargeInterval() <= TimeSpan();
    if (hasSlept) {
        RefreshEnergyOnInit();
    } else {
        OnRechargeDone();
    }
}

}  // namespace game
