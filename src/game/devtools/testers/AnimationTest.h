#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "game/board/ItemAnimKey.h"
#include "game/core/Prelude.h"

namespace game::devtools {

/// Plays a chest's wobble and a merge hint on demand.
class AnimationTest : public Component {
public:
    void PlayChestOpen() { _anim->SetTrigger(ItemAnimKey::ChestOpen); }
    /// Starts the hint over.
    void PlayMergeHint() {
        if (_hint.IsActive()) _hint.Complete();
        _hint = _startHint();
    }

    Ref<Animator> _anim;
    /// Its tween must end in the pose that it began with.
    std::function<Tween()> _startHint;

private:
    Tween _hint;
};

}  // namespace game::devtools
