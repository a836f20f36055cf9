#pragma once

#include <vector>

#include "game/core/Prelude.h"
#include "game/core/RewardType.h"
#include "game/data/progress/OutGameQuestWaveInfo.h"

namespace game {

class SimpleRewardItemIcon;

/// Fills a popup's fixed row of reward icons from the left. The icons that are not needed stay hidden.
class RewardRow {
public:
    explicit RewardRow(std::vector<Ref<SimpleRewardItemIcon>> icons);

    /// Answers the icon; empty when the amount is not positive or the row is full.
    Ref<SimpleRewardItemIcon> Add(RewardType type, int amount, int itemIndex = 0);

    struct WaveIcons {
        Ref<SimpleRewardItemIcon> jewel, energy, cookBoost, item;
    };
    WaveIcons AddWave(const OutGameQuestWaveInfo::Info& wave);

private:
    std::vector<Ref<SimpleRewardItemIcon>> _icons;
    size_t _used = 0;
};

}  // namespace game
