#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class SimpleRewardItemIcon;
class UI_State_Group;

/// One step of the video-bonus ladder: claimed, next or still to come.
class VideoBonusItem : public Component {
public:
    /// Steps count from 1. Hides the cell for an unknown one.
    void Init(int idx);
    void Refresh();
    /// The centre of the reward's icon, in the world.
    Vec3 GetPos() const;

    Ref<SimpleRewardItemIcon> _rewardItem;
    Ref<UI_State_Group> _stateGroup;

private:
    int _idx = 0;
};

}  // namespace game
