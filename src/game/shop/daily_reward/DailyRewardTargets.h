#pragma once

#include "game/core/Prelude.h"
#include "game/core/RewardType.h"

namespace game {

class BezierAnimation;

/// The bars to which a stamp's or a cookie's rewards fly. A base of both popups.
struct DailyRewardTargets {
    /// From showing a bar to the start of the flight.
    static constexpr double kBarSlideSeconds = 0.2;

    /// Shows the bar that takes this type, with the player's present amounts. False for a type that does not fly.
    bool ShowBarFor(RewardType type) const;
    /// Flies the reward from `start` to its bar. The counter changes when it lands.
    void Fly(BezierAnimation& flight, RewardType type, int item, const Node& start) const;
    void HideBars() const;

    /// A kit::RewardTopBar and a kit::RewardBottomBar.
    Ref<Node> _uiTop, _uiBottom;
    Ref<Node> _jewelIcon, _energyIcon, _ingameIcon;
};

}  // namespace game
