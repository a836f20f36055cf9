#pragma once

#include <string>
#include <vector>

namespace game {

/// How far the current wave of orders has come, and what it pays.
struct WaveProgress {
    static WaveProgress Current();

    bool IsComplete() const { return left == 0; }
    float Ratio() const;
    /// "1/5"
    std::string Label() const;

    /// 0 once the last wave is over.
    int total = 0;
    /// Shown and queued orders.
    int left = 0;
    std::vector<int> rewardItems;
};

}  // namespace game
