#pragma once

#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "game/core/Prelude.h"
#include "game/core/SpineConst.h"
#include "game/world/characters/SpineExtensions.h"

namespace game::devtools {

/// Has a cat act out one of its moods, and then go on with what it was doing.
class SpineAnimTester : public Component {
public:
    void PlayAnimation(int idx) {
        SpineExtensions::InsertAnimation(_skeletonAnimation->State(), 0, AllAnimNames.at(idx), true);
    }

    Ref<SkeletonAnimation> _skeletonAnimation;
    std::vector<std::string> AllAnimNames{SpineConst::AnimKey_Anger,       SpineConst::AnimKey_Curious,
                                          SpineConst::AnimKey_Embarrassed, SpineConst::AnimKey_Happy,
                                          SpineConst::AnimKey_Sad,         SpineConst::AnimKey_Surprise};
};

}  // namespace game::devtools
