#pragma once

#include <cstdint>

namespace game {

/// The player's hourly allowances of rewarded ads.
enum class AdCounter : int { CoolTimeSkip, BuyEnergy, BubblePop };

/// What the TimerManager needs of those allowances. The player's state implements it and hands itself to
/// TimerManager::SetAdCounters.
class IAdCounters {
public:
    static constexpr int64_t kNoResetTime = -1;

    virtual ~IAdCounters() = default;

    /// The stored time of the counter's next reset, or kNoResetTime.
    virtual int64_t AdCounterResetTicks(AdCounter counter) const = 0;
    virtual void ResetAdCounter(AdCounter counter) = 0;
};

}  // namespace game
