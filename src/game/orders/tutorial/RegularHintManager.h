#pragma once

#include "game/core/Singleton.h"

namespace game {

/// Tells a beginner in the world view what to do next: take a waiting level reward, or else go back to the board.
class RegularHintManager : public Singleton<RegularHintManager> {
public:
    void Init();
    /// The in-game scene is ending.
    void OnDestroy();

    void OnPopupAllClosed();
    void IngameTransitionEvent(bool isIngame);
    bool ShouldShowLevelupRewardHint() const;
    bool ShouldShowIngameHint() const;
};

}  // namespace game
